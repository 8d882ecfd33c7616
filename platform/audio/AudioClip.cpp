#include "platform/audio/AudioClip.h"

namespace pf {

AudioClip::AudioClip(AudioDevice& device, ClipId id, std::string name)
    : m_Device(&device), m_Id(id), m_Name(std::move(name)), m_Length(device.ClipLength(id)) {}

AudioClip::~AudioClip() {
    m_Device->FreeClip(m_Id);
}

} // namespace pf
