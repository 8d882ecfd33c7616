/*
 * Ties a device's clip id to an object's lifetime; the length is read once, at construction.
 */
#include "platform/audio/AudioClip.h"

namespace pf {

AudioClip::AudioClip(AudioDevice& device, ClipId id, std::string name)
    : m_Device(&device), m_Alive(device.Liveness()), m_Id(id), m_Name(std::move(name)),
      m_Length(device.ClipLength(id)) {}

AudioClip::~AudioClip() {
    if (AudioDevice* device = Device()) device->FreeClip(m_Id);
}

} // namespace pf
