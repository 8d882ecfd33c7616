// Sound output behind one narrow interface: clips decoded from files, and voices
// that play them. Backends: SdlAudioDevice (SDL2_mixer) and NullAudioDevice,
// which plays nothing and records every call for tests. The engine owns one
// device; clips and sources must not outlive it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace pf {

using ClipId = std::uint32_t;  // 0: no clip
using VoiceId = std::uint32_t; // 0: no voice

struct VoiceParams {
    float left = 1.f;  // gain of the left channel, 0..1
    float right = 1.f; // gain of the right channel, 0..1
    int loops = 0;     // extra repeats after the first play; -1 repeats until stopped
    float rate = 1.f;  // playback rate; the mixer backend plays at the clip's own rate
    int priority = 0;  // recorded for tests; stream limits are the caller's business
};

enum class VoiceState { Stopped, Playing, Paused };

class AudioDevice {
public:
    using Clock = std::function<double()>;

    virtual ~AudioDevice() = default;

    virtual const char* BackendName() const = 0;

    // Decodes a sound file; 0 (with a log line) when it is missing or unreadable.
    virtual ClipId LoadClip(const std::filesystem::path& file) = 0;
    // Stops every voice of the clip, then frees it.
    virtual void FreeClip(ClipId clip) = 0;
    // Length of one play in seconds; 0 for an unknown clip.
    virtual float ClipLength(ClipId clip) const = 0;

    // Starts a voice; 0 when the clip is unknown or no voice is free.
    virtual VoiceId Play(ClipId clip, const VoiceParams& params) = 0;
    virtual void SetGain(VoiceId voice, float left, float right) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    // A voice that ended, was stopped or was taken over reads Stopped.
    virtual VoiceState State(VoiceId voice) const = 0;
    bool IsPlaying(VoiceId voice) const { return State(voice) == VoiceState::Playing; }

    // The engine clock; recorded in the null device's log. Without one, time is 0.
    void SetClock(Clock clock) { m_Clock = std::move(clock); }
    double Now() const { return m_Clock ? m_Clock() : 0.0; }

    // Expires when the device is destroyed: clips and pools that may outlive it
    // (static caches) check it before they touch the device.
    std::weak_ptr<const bool> Liveness() const { return m_Alive; }

private:
    Clock m_Clock;
    std::shared_ptr<const bool> m_Alive = std::make_shared<const bool>(true);
};

} // namespace pf
