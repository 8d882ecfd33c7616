/*
 * Plays clips on SDL_mixer channels behind voice ids. Channels are reused, so one map leads from
 * voice to channel and a vector leads back, and a voice is current only while both agree. Open
 * sets up SDL audio and the mixer before it creates the object, and the destructor takes them
 * down; g_Open allows one such device at a time. Decoded clips belong to the device until FreeClip
 * or its destructor.
 */
#include "platform/audio/SdlAudioDevice.h"

#include "platform/log/EngineLog.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace pf {
namespace {

constexpr int kStartChannels = 32;
constexpr int kMaxChannels = 256;
bool g_Open = false; // the mixer is one per process

// Scales 0..1 to the mixer's integer range, where the maximum is 128: 0.5 gives 64.
int ToMixVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME));
}

} // namespace

struct SdlAudioDevice::Impl {
    std::string driver;
    std::string backend;
    int frequency = 0;
    int outChannels = 0;
    int sampleBytes = 0;
    std::unordered_map<ClipId, Mix_Chunk*> clips;
    std::unordered_map<ClipId, float> lengths;
    // Indexed by channel: the last voice started there, 0 if none. The entry stays when the voice
    // ends.
    std::vector<VoiceId> channelVoice;
    std::unordered_map<VoiceId, int> voiceChannel;
    ClipId nextClip = 1;
    VoiceId nextVoice = 1;

    // Gives -1 for an unknown voice or one whose channel was taken over, so an old id cannot stop
    // or change a newer sound.
    int ChannelOf(VoiceId voice) const {
        const auto it = voiceChannel.find(voice);
        if (it == voiceChannel.end()) return -1;
        const int ch = it->second;
        return ch < static_cast<int>(channelVoice.size()) && channelVoice[ch] == voice ? ch : -1;
    }

    // Splits the gains into loudness, set as channel volume, and balance, set as panning with the
    // louder side at 255. Left 0.25 and right 0.5 give volume 64 and panning 128 and 255.
    void ApplyGain(int ch, float left, float right) {
        left = std::clamp(left, 0.f, 1.f);
        right = std::clamp(right, 0.f, 1.f);
        const float peak = std::max(left, right);
        Mix_Volume(ch, ToMixVolume(peak));
        // Testing for a zero peak here also keeps the division below from dividing by zero.
        if (peak <= 0.f || left == right) {
            Mix_SetPanning(ch, 255, 255); // removes the panning effect
        } else {
            Mix_SetPanning(ch, static_cast<Uint8>(std::lround(left / peak * 255.f)),
                           static_cast<Uint8>(std::lround(right / peak * 255.f)));
        }
    }

    // Returns an idle channel. When all are busy the pool doubles, from 32 to 64, 128 and at last
    // 256; after that the result is -1.
    int FreeChannel() {
        int ch = Mix_GroupAvailable(-1);
        if (ch >= 0) return ch;
        const int have = static_cast<int>(channelVoice.size());
        if (have >= kMaxChannels) return -1;
        const int grown = std::min(have * 2, kMaxChannels);
        Mix_AllocateChannels(grown);
        // Has to match the mixer's channel count, as Play indexes this vector by channel.
        channelVoice.resize(static_cast<std::size_t>(grown), 0);
        return Mix_GroupAvailable(-1);
    }
};

SdlAudioDevice::SdlAudioDevice(std::unique_ptr<Impl> impl) : m_Impl(std::move(impl)) {}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    if (g_Open) {
        EngineLog::Warning("audio: the mixer is already open");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        // Balances the successful SDL_InitSubSystem, which is reference-counted.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    Uint16 format = 0;
    // The mixer may open with another format than the one asked for; clip lengths are computed
    // from the actual one.
    Mix_QuerySpec(&impl->frequency, &format, &impl->outChannels);
    impl->sampleBytes = SDL_AUDIO_BITSIZE(format) / 8;
    const char* driver = SDL_GetCurrentAudioDriver();
    impl->driver = driver ? driver : "?";
    impl->backend = "sdl-mixer/" + impl->driver;
    Mix_AllocateChannels(kStartChannels);
    impl->channelVoice.assign(kStartChannels, 0);
    g_Open = true;
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(std::move(impl)));
}

SdlAudioDevice::~SdlAudioDevice() {
    // Order matters: sounds are halted and their chunks freed while the mixer is open, and the
    // mixer closes before the audio subsystem under it.
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : m_Impl->clips)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_Open = false;
}

const char* SdlAudioDevice::BackendName() const {
    return m_Impl->backend.c_str();
}
const std::string& SdlAudioDevice::DriverName() const {
    return m_Impl->driver;
}

ClipId SdlAudioDevice::LoadClip(const std::filesystem::path& file) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
        EngineLog::Warning("audio: cannot decode " + file.string() + ": " + Mix_GetError());
        return 0;
    }
    const ClipId id = m_Impl->nextClip++;
    m_Impl->clips[id] = chunk;
    // The chunk is already in the output format, so bytes convert to time directly: with 16-bit
    // stereo a frame is 4 bytes, and 352800 bytes are 88200 frames, or 2 s at 44100 Hz.
    const int frameBytes = m_Impl->sampleBytes * m_Impl->outChannels;
    m_Impl->lengths[id] =
        frameBytes > 0 && m_Impl->frequency > 0
            ? static_cast<float>(static_cast<double>(chunk->alen / static_cast<Uint32>(frameBytes)) /
                                 m_Impl->frequency)
            : 0.f;
    return id;
}

void SdlAudioDevice::FreeClip(ClipId clip) {
    const auto it = m_Impl->clips.find(clip);
    if (it == m_Impl->clips.end()) return;
    Mix_FreeChunk(it->second); // halts the channels that play it
    m_Impl->clips.erase(it);
    m_Impl->lengths.erase(clip);
}

float SdlAudioDevice::ClipLength(ClipId clip) const {
    const auto it = m_Impl->lengths.find(clip);
    return it == m_Impl->lengths.end() ? 0.f : it->second;
}

VoiceId SdlAudioDevice::Play(ClipId clip, const VoiceParams& params) {
    const auto it = m_Impl->clips.find(clip);
    if (it == m_Impl->clips.end()) return 0;
    const int ch = m_Impl->FreeChannel();
    if (ch < 0) return 0;
    // Set before the start, so that the first samples do not sound at the gain left by the
    // channel's previous voice.
    m_Impl->ApplyGain(ch, params.left, params.right);
    if (Mix_PlayChannel(ch, it->second, params.loops < 0 ? -1 : params.loops) < 0) return 0;
    const VoiceId id = m_Impl->nextVoice++;
    // Dropping the old voice keeps the map at no more than one entry per channel.
    if (const VoiceId old = m_Impl->channelVoice[static_cast<std::size_t>(ch)])
        m_Impl->voiceChannel.erase(old);
    m_Impl->channelVoice[static_cast<std::size_t>(ch)] = id;
    m_Impl->voiceChannel[id] = ch;
    return id;
}

void SdlAudioDevice::SetGain(VoiceId voice, float left, float right) {
    const int ch = m_Impl->ChannelOf(voice);
    if (ch >= 0) m_Impl->ApplyGain(ch, left, right);
}

void SdlAudioDevice::Stop(VoiceId voice) {
    const int ch = m_Impl->ChannelOf(voice);
    // The mapping stays; State reads Stopped because the channel no longer plays.
    if (ch >= 0) Mix_HaltChannel(ch);
}

void SdlAudioDevice::Pause(VoiceId voice) {
    const int ch = m_Impl->ChannelOf(voice);
    if (ch >= 0) Mix_Pause(ch);
}

void SdlAudioDevice::Resume(VoiceId voice) {
    const int ch = m_Impl->ChannelOf(voice);
    if (ch >= 0) Mix_Resume(ch);
}

VoiceState SdlAudioDevice::State(VoiceId voice) const {
    const int ch = m_Impl->ChannelOf(voice);
    // Mix_Playing also counts paused channels as playing, so the pause is asked for separately.
    if (ch < 0 || !Mix_Playing(ch)) return VoiceState::Stopped;
    return Mix_Paused(ch) ? VoiceState::Paused : VoiceState::Playing;
}

} // namespace pf
