#include "platform/audio/AudioSource.h"

#include <algorithm>

namespace pf {

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == m_Clip) return;
    if (m_PlayingClip && m_Voice) m_PlayingClip->Device().Stop(m_Voice);
    m_Voice = 0;
    m_PlayingClip.reset();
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
    if (m_PlayingClip && m_Voice) {
        const float g = Gain(1.f);
        m_PlayingClip->Device().SetGain(m_Voice, g, g);
    }
    PruneShots();
    for (const Shot& s : m_Shots) {
        const float g = Gain(s.scale);
        s.clip->Device().SetGain(s.voice, g, g);
    }
}

void AudioSource::Play() {
    if (m_PlayingClip && m_Voice) m_PlayingClip->Device().Stop(m_Voice);
    m_Voice = 0;
    m_PlayingClip = m_Clip;
    if (!m_Clip) return;
    VoiceParams params;
    params.left = params.right = Gain(1.f);
    params.loops = m_Loop ? -1 : 0;
    m_Voice = m_Clip->Device().Play(m_Clip->Id(), params);
}

void AudioSource::Stop() {
    if (m_PlayingClip && m_Voice) m_PlayingClip->Device().Stop(m_Voice);
    m_Voice = 0;
    m_PlayingClip.reset();
    for (const Shot& s : m_Shots)
        s.clip->Device().Stop(s.voice);
    m_Shots.clear();
}

void AudioSource::Pause() {
    if (m_PlayingClip && m_Voice) m_PlayingClip->Device().Pause(m_Voice);
}

void AudioSource::UnPause() {
    if (m_PlayingClip && m_Voice) m_PlayingClip->Device().Resume(m_Voice);
}

bool AudioSource::IsPlaying() const {
    return m_PlayingClip && m_Voice && m_PlayingClip->Device().State(m_Voice) == VoiceState::Playing;
}

bool AudioSource::IsPaused() const {
    return m_PlayingClip && m_Voice && m_PlayingClip->Device().State(m_Voice) == VoiceState::Paused;
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip) return;
    PruneShots();
    VoiceParams params;
    params.left = params.right = Gain(volumeScale);
    const VoiceId voice = clip->Device().Play(clip->Id(), params);
    if (voice) m_Shots.push_back(Shot{clip, voice, volumeScale});
}

void AudioSource::PruneShots() {
    std::erase_if(m_Shots,
                  [](const Shot& s) { return s.clip->Device().State(s.voice) == VoiceState::Stopped; });
}

} // namespace pf
