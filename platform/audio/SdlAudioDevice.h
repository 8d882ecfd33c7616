// Sound through SDL2_mixer: every clip is a decoded chunk, every voice a mixer
// channel (music too, so several music sources can cross-fade). Built by
// OpenAudioDevice, which falls back to SDL's dummy driver and never fails.
#pragma once

#include "platform/audio/AudioDevice.h"

#include <memory>
#include <string>

namespace pf {

class SdlAudioDevice final : public AudioDevice {
public:
    // Opens the mixer on the audio subsystem as it is set up now; nullptr when no
    // device opens (the subsystem is shut again).
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;

    const char* BackendName() const override;

    ClipId LoadClip(const std::filesystem::path& file) override;
    void FreeClip(ClipId clip) override;
    float ClipLength(ClipId clip) const override;

    VoiceId Play(ClipId clip, const VoiceParams& params) override;
    void SetGain(VoiceId voice, float left, float right) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    VoiceState State(VoiceId voice) const override;

    const std::string& DriverName() const;

private:
    struct Impl;
    explicit SdlAudioDevice(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_Impl;
};

} // namespace pf
