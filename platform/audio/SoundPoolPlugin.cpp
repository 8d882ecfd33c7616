/*
 * Maps small integer ids to clips held by the shared audio device and caps how many of them sound
 * at once. LoadSound fills the id table, PlaySound looks an id up, makes room among the tracked
 * streams and starts a voice, and UnloadSound or the destructor hands clips back. Each path asks
 * Device() first, because the device may be destroyed before the pool.
 */
#include "platform/audio/SoundPoolPlugin.h"

#include "platform/audio/AudioAssets.h"
#include "platform/log/EngineLog.h"

#include <algorithm>
#include <string>

namespace pf {

// At least one stream is kept even for 0 or negative input, so the search for a stream to replace
// never runs on an empty list.
SoundPoolPlugin::SoundPoolPlugin(int maxStreams, AppActivity* activity)
    : m_MaxStreams(std::max(1, maxStreams)) {
    if (!activity || !activity->audio) return;
    m_Device = activity->audio;
    m_Alive = m_Device->Liveness();
    m_SoundRoot = activity->assetRoot / "Sound";
}

SoundPoolPlugin::~SoundPoolPlugin() {
    if (AudioDevice* device = Device()) {
        for (const auto& [id, clip] : m_Sounds)
            device->FreeClip(clip);
    }
}

int SoundPoolPlugin::LoadSound(std::string_view path) {
    AudioDevice* device = Device();
    if (!device) return 0;
    const auto file = ResolveAssetPath(m_SoundRoot, path);
    if (!file) return 0;
    const ClipId clip = device->LoadClip(*file);
    if (clip == 0) return 0; // the device logged why
    const int id = m_NextId++;
    m_Sounds[id] = clip;
    return id;
}

void SoundPoolPlugin::PlaySound(int id) {
    PlaySound(id, 1.f, 1.f, 1, 0, 1.f);
}

void SoundPoolPlugin::PlaySound(int id, float volume) {
    PlaySound(id, volume, volume, 1, 0, 1.f);
}

void SoundPoolPlugin::PlaySound(int id, float leftVolume, float rightVolume, int priority, int loop,
                                float rate) {
    AudioDevice* device = Device();
    const auto sound = m_Sounds.find(id);
    if (!device || sound == m_Sounds.end()) return;

    // Voices that ended by themselves leave the list only here, so this must come before the limit
    // check or finished sounds would fill the pool.
    std::erase_if(m_Streams,
                  [device](const Stream& s) { return device->State(s.voice) == VoiceState::Stopped; });
    if (static_cast<int>(m_Streams.size()) >= m_MaxStreams) {
        // min_element returns the first of equal minimums, and new streams are appended, so a tie
        // goes to the oldest: priorities 2, 1, 1 give index 1.
        auto lowest =
            std::min_element(m_Streams.begin(), m_Streams.end(),
                             [](const Stream& a, const Stream& b) { return a.priority < b.priority; });
        if (lowest->priority > priority) return;
        device->Stop(lowest->voice);
        m_Streams.erase(lowest);
    }

    VoiceParams params;
    params.left = std::clamp(leftVolume, 0.f, 1.f);
    params.right = std::clamp(rightVolume, 0.f, 1.f);
    params.priority = priority;
    params.loops = loop < -1 ? -1 : loop;
    params.rate = std::clamp(rate, 0.5f, 2.f);
    if (const VoiceId voice = device->Play(sound->second, params))
        m_Streams.push_back(Stream{voice, priority});
}

void SoundPoolPlugin::UnloadSound(int id) {
    AudioDevice* device = Device();
    const auto sound = m_Sounds.find(id);
    if (!device || sound == m_Sounds.end()) return;
    device->FreeClip(sound->second);
    m_Sounds.erase(sound);
}

} // namespace pf
