/*
 * Drives one main voice and a list of one-shot voices, each through the device its own clip came
 * from. Volume, mute and a one-shot's scale combine into one gain, sent when a voice starts and
 * again when volume or mute changes. One-shots that ended by themselves stay in the list until the
 * next gain change, one-shot or Stop.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

namespace pf {
namespace {

// Null for an empty pointer and for a clip whose device is gone, so callers need one check for
// both.
AudioDevice* DeviceOf(const AudioClipPtr& clip) {
    return clip ? clip->Device() : nullptr;
}

} // namespace

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::StopMain() {
    // Goes by the clip that was started, as the voice id belongs to that clip's device.
    if (AudioDevice* device = DeviceOf(m_PlayingClip); device && m_Voice) device->Stop(m_Voice);
    m_Voice = 0;
    m_PlayingClip.reset();
}

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == m_Clip) return;
    StopMain();
    m_Clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.f, 1.f);
    ApplyGain();
}

void AudioSource::SetMute(bool mute) {
    m_Mute = mute;
    ApplyGain();
}

void AudioSource::ApplyGain() {
    if (AudioDevice* device = DeviceOf(m_PlayingClip); device && m_Voice) {
        const float g = Gain(1.f);
        device->SetGain(m_Voice, g, g);
    }
    // Ended shots go first, so the loop sends gains to live voices only.
    PruneShots();
    for (const Shot& s : m_Shots) {
        // At volume 0.5, a shot with scale 0.5 gets 0.25; muted, it gets 0.
        const float g = Gain(s.scale);
        if (AudioDevice* device = DeviceOf(s.clip)) device->SetGain(s.voice, g, g);
    }
}

void AudioSource::Play() {
    StopMain();
    AudioDevice* device = DeviceOf(m_Clip);
    if (!device) return;
    m_PlayingClip = m_Clip;
    VoiceParams params;
    params.left = params.right = Gain(1.f);
    params.loops = m_Loop ? -1 : 0;
    // If the device refuses, the voice is 0, and the other methods then treat the main clip as
    // stopped.
    m_Voice = device->Play(m_Clip->Id(), params);
}

void AudioSource::Stop() {
    StopMain();
    for (const Shot& s : m_Shots)
        if (AudioDevice* device = DeviceOf(s.clip)) device->Stop(s.voice);
    m_Shots.clear();
}

void AudioSource::Pause() {
    if (AudioDevice* device = DeviceOf(m_PlayingClip); device && m_Voice) device->Pause(m_Voice);
}

void AudioSource::UnPause() {
    if (AudioDevice* device = DeviceOf(m_PlayingClip); device && m_Voice) device->Resume(m_Voice);
}

VoiceState AudioSource::MainState() const {
    AudioDevice* device = DeviceOf(m_PlayingClip);
    return device && m_Voice ? device->State(m_Voice) : VoiceState::Stopped;
}

bool AudioSource::IsPlaying() const {
    return MainState() == VoiceState::Playing;
}
bool AudioSource::IsPaused() const {
    return MainState() == VoiceState::Paused;
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    AudioDevice* device = DeviceOf(clip);
    if (!device) return;
    PruneShots();
    VoiceParams params;
    params.left = params.right = Gain(volumeScale);
    const VoiceId voice = device->Play(clip->Id(), params);
    // The stored copy of the clip keeps it from being freed while the shot plays.
    if (voice) m_Shots.push_back(Shot{clip, voice, volumeScale});
}

void AudioSource::PruneShots() {
    std::erase_if(m_Shots, [](const Shot& s) {
        AudioDevice* device = DeviceOf(s.clip);
        return !device || device->State(s.voice) == VoiceState::Stopped;
    });
}

} // namespace pf
