/*
 * Simulates playback by arithmetic on the engine clock: a voice's state is worked out when asked,
 * from its start, pauses, loops and clip length. Calls that take effect pass through Record, which
 * logs them if recording is on; unknown clips and voices are ignored without a record. Ids count
 * up from 1, which leaves 0 for failure. Ended voices stay in the table until Play sweeps it.
 */
#include "platform/audio/NullAudioDevice.h"

#include "platform/audio/WavInfo.h"
#include "platform/log/EngineLog.h"

#include <algorithm>
#include <cctype>

namespace pf {

ClipId NullAudioDevice::LoadClip(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        EngineLog::Warning("audio: no sound file " + file.string());
        return 0;
    }
    float length = 0;
    std::string ext = file.extension().string();
    // Lower-cased so that ".WAV" is measured too; the unsigned char parameter keeps tolower
    // defined for bytes above 127.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    // Other formats keep length 0, so their voices read Stopped at once unless they loop forever.
    if (ext == ".wav") {
        std::string error;
        const auto info = ReadWavInfo(file, &error);
        if (!info) {
            EngineLog::Warning("audio: cannot decode " + file.string() + ": " + error);
            return 0;
        }
        length = info->Seconds();
    }
    const ClipId id = m_NextClip++;
    m_Clips[id] = Clip{file, file.stem().string(), length};
    Record(AudioRecord::Kind::Load, id, 0);
    return id;
}

void NullAudioDevice::FreeClip(ClipId clip) {
    if (!m_Clips.count(clip)) return;
    // Voices are marked, not erased, and get no Stop record of their own; the Free record stands
    // for them.
    for (auto& [id, voice] : m_Voices)
        if (voice.clip == clip) voice.stopped = true;
    // Comes before the erase, because Record looks up the clip's name and file.
    Record(AudioRecord::Kind::Free, clip, 0);
    m_Clips.erase(clip);
}

float NullAudioDevice::ClipLength(ClipId clip) const {
    const auto it = m_Clips.find(clip);
    return it == m_Clips.end() ? 0.f : it->second.length;
}

VoiceId NullAudioDevice::Play(ClipId clip, const VoiceParams& params) {
    if (!m_Clips.count(clip)) return 0;
    // Bounds the table in long runs. A swept voice still reads Stopped, but Gain then gives {0,0}
    // for it.
    if (m_Voices.size() > 4096) std::erase_if(m_Voices, [this](const auto& v) { return Ended(v.second); });
    const VoiceId id = m_NextVoice++;
    Voice voice;
    voice.clip = clip;
    voice.params = params;
    voice.start = Now();
    m_Voices[id] = voice;
    Record(AudioRecord::Kind::Play, clip, id, params);
    return id;
}

void NullAudioDevice::SetGain(VoiceId id, float left, float right) {
    const auto it = m_Voices.find(id);
    if (it == m_Voices.end()) return;
    it->second.params.left = left;
    it->second.params.right = right;
    Record(AudioRecord::Kind::Gain, it->second.clip, id, it->second.params);
}

void NullAudioDevice::Stop(VoiceId id) {
    const auto it = m_Voices.find(id);
    // The flag is set only here and in FreeClip, so stopping a voice that ran out by itself is
    // still recorded, once.
    if (it == m_Voices.end() || it->second.stopped) return;
    it->second.stopped = true;
    Record(AudioRecord::Kind::Stop, it->second.clip, id);
}

void NullAudioDevice::Pause(VoiceId id) {
    const auto it = m_Voices.find(id);
    // Pausing twice must not move pausedAt, or the time since the first pause would count as
    // played.
    if (it == m_Voices.end() || State(id) != VoiceState::Playing) return;
    it->second.paused = true;
    it->second.pausedAt = Now();
    Record(AudioRecord::Kind::Pause, it->second.clip, id);
}

void NullAudioDevice::Resume(VoiceId id) {
    const auto it = m_Voices.find(id);
    if (it == m_Voices.end() || State(id) != VoiceState::Paused) return;
    it->second.paused = false;
    it->second.pausedFor += Now() - it->second.pausedAt;
    Record(AudioRecord::Kind::Resume, it->second.clip, id);
}

// Compares the time played with the total length. A 2 s clip with one extra loop lasts 4 s at rate
// 1; started at 10 and paused from 11 to 14, it ends at 17, as 17 - 10 - 3 = 4.
bool NullAudioDevice::Ended(const Voice& voice) const {
    if (voice.stopped) return true;
    if (voice.params.loops < 0) return false;
    // A rate of zero or less counts as 1, which also avoids dividing by zero.
    const double rate = voice.params.rate > 0.f ? voice.params.rate : 1.0;
    const double length = ClipLength(voice.clip) * (voice.params.loops + 1.0) / rate;
    // Time stands still at pausedAt, so a paused voice cannot run out.
    const double now = voice.paused ? voice.pausedAt : Now();
    return now - voice.start - voice.pausedFor >= length;
}

VoiceState NullAudioDevice::State(VoiceId id) const {
    const auto it = m_Voices.find(id);
    if (it == m_Voices.end() || Ended(it->second)) return VoiceState::Stopped;
    return it->second.paused ? VoiceState::Paused : VoiceState::Playing;
}

void NullAudioDevice::Record(AudioRecord::Kind kind, ClipId clip, VoiceId voice, const VoiceParams& params) {
    if (!m_Recording) return;
    AudioRecord r;
    r.kind = kind;
    r.time = Now();
    if (const auto it = m_Clips.find(clip); it != m_Clips.end()) {
        r.clip = it->second.name;
        r.file = it->second.file;
    }
    r.voice = voice;
    r.params = params;
    m_Records.push_back(std::move(r));
}

std::vector<AudioRecord> NullAudioDevice::Plays() const {
    std::vector<AudioRecord> out;
    for (const auto& r : m_Records)
        if (r.kind == AudioRecord::Kind::Play) out.push_back(r);
    return out;
}

// Matches by name without folder, so equally named files in different folders are counted
// together.
std::vector<AudioRecord> NullAudioDevice::PlaysOf(std::string_view clip) const {
    std::vector<AudioRecord> out;
    for (const auto& r : m_Records)
        if (r.kind == AudioRecord::Kind::Play && r.clip == clip) out.push_back(r);
    return out;
}

int NullAudioDevice::PlayCount(std::string_view clip) const {
    return static_cast<int>(PlaysOf(clip).size());
}

// The pointer goes into m_Records: the next recorded call or ClearRecords can invalidate it.
const AudioRecord* NullAudioDevice::LastPlay() const {
    for (auto it = m_Records.rbegin(); it != m_Records.rend(); ++it)
        if (it->kind == AudioRecord::Kind::Play) return &*it;
    return nullptr;
}

std::pair<float, float> NullAudioDevice::Gain(VoiceId id) const {
    const auto it = m_Voices.find(id);
    if (it == m_Voices.end()) return {0.f, 0.f};
    return {it->second.params.left, it->second.params.right};
}

} // namespace pf
