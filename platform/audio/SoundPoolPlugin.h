// Stand-in for the Android low-latency sound-pool plugin: preloads short sounds
// by path and plays them by integer id. Like the Android pool it plays at most
// `maxStreams` sounds at once: a new sound takes over the lowest-priority (then
// oldest) stream when its priority is at least that one's, else it is dropped.
// Paths are read from the Sound folder of the activity's assets, where the
// game's clips live, so "ShotSound/Kick_Sound.wav" and the clip
// "Sound/ShotSound/Kick_Sound" are one file.
#pragma once

#include "platform/android/AppActivity.h"
#include "platform/audio/AudioDevice.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pf {

class SoundPoolPlugin {
public:
    // Takes the activity's sound output and assets; without an activity or its
    // audio device (or once that device is gone) every call is a no-op.
    SoundPoolPlugin(int maxStreams, AppActivity* activity);
    ~SoundPoolPlugin();
    SoundPoolPlugin(const SoundPoolPlugin&) = delete;
    SoundPoolPlugin& operator=(const SoundPoolPlugin&) = delete;

    // Id of the loaded sound, from 1 up; 0 when the file cannot be loaded (logged).
    int LoadSound(std::string_view path);
    void PlaySound(int id);
    void PlaySound(int id, float volume);
    // Volumes 0..1, loop: extra repeats (-1 until stopped), rate 0.5..2.
    void PlaySound(int id, float leftVolume, float rightVolume, int priority, int loop, float rate);
    void UnloadSound(int id);

    int MaxStreams() const { return m_MaxStreams; }

private:
    struct Stream {
        VoiceId voice = 0;
        int priority = 0;
    };
    AudioDevice* Device() const { return m_Alive.expired() ? nullptr : m_Device; }

    int m_MaxStreams;
    AudioDevice* m_Device = nullptr;
    std::weak_ptr<const bool> m_Alive;
    std::filesystem::path m_SoundRoot;
    std::unordered_map<int, ClipId> m_Sounds;
    std::vector<Stream> m_Streams; // oldest first
    int m_NextId = 1;
};

} // namespace pf
