// An audio device that plays nothing and records every call with the engine
// time, so tests can ask which sound played, when, how loud and how often.
// A voice "plays" for its clip's length (from the WAV header) times its loops,
// on the engine clock.
#pragma once

#include "platform/audio/AudioDevice.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pf {

struct AudioRecord {
    enum class Kind { Load, Free, Play, Gain, Stop, Pause, Resume };
    Kind kind = Kind::Play;
    double time = 0;  // engine clock at the call
    std::string clip; // file name without folder and extension ("Kick_Sound")
    std::filesystem::path file;
    VoiceId voice = 0;
    VoiceParams params; // Play: as asked; Gain: the new left/right gains
};

class NullAudioDevice final : public AudioDevice {
public:
    // A device that is only a silent stand-in keeps no records.
    explicit NullAudioDevice(bool recording = true) : m_Recording(recording) {}

    const char* BackendName() const override { return "null"; }

    ClipId LoadClip(const std::filesystem::path& file) override;
    void FreeClip(ClipId clip) override;
    float ClipLength(ClipId clip) const override;

    VoiceId Play(ClipId clip, const VoiceParams& params) override;
    void SetGain(VoiceId voice, float left, float right) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    VoiceState State(VoiceId voice) const override;

    // --- for tests ---
    const std::vector<AudioRecord>& Records() const { return m_Records; }
    std::vector<AudioRecord> Plays() const;                        // every Play record, in order
    std::vector<AudioRecord> PlaysOf(std::string_view clip) const; // Play records of one clip
    int PlayCount(std::string_view clip) const;
    const AudioRecord* LastPlay() const;
    // Current left/right gains of a voice (after SetGain); {0,0} for an unknown voice.
    std::pair<float, float> Gain(VoiceId voice) const;
    void ClearRecords() { m_Records.clear(); }

private:
    struct Clip {
        std::filesystem::path file;
        std::string name;
        float length = 0;
    };
    struct Voice {
        ClipId clip = 0;
        VoiceParams params;
        double start = 0;
        double pausedAt = 0;
        double pausedFor = 0;
        bool paused = false;
        bool stopped = false;
    };
    bool Ended(const Voice& voice) const;
    void Record(AudioRecord::Kind kind, ClipId clip, VoiceId voice, const VoiceParams& params = {});

    std::unordered_map<ClipId, Clip> m_Clips;
    std::unordered_map<VoiceId, Voice> m_Voices;
    std::vector<AudioRecord> m_Records;
    bool m_Recording = true;
    ClipId m_NextClip = 1;
    VoiceId m_NextVoice = 1;
};

} // namespace pf
