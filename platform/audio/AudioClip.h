// A decoded sound, shared by every source that plays it and freed with the
// last holder. Its name is the file name without folder and extension, as the
// game logs and matches clips by name.
#pragma once

#include "platform/audio/AudioDevice.h"

#include <memory>
#include <string>

namespace pf {

class AudioClip {
public:
    AudioClip(AudioDevice& device, ClipId id, std::string name);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return m_Name; }
    float Length() const { return m_Length; }
    ClipId Id() const { return m_Id; }
    // nullptr once the device is gone.
    AudioDevice* Device() const { return m_Alive.expired() ? nullptr : m_Device; }

private:
    AudioDevice* m_Device;
    std::weak_ptr<const bool> m_Alive;
    ClipId m_Id;
    std::string m_Name;
    float m_Length;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

} // namespace pf
