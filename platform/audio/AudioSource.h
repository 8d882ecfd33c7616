// A component that plays clips: the music source (one clip, looping, volume,
// mute, stop) and one-shot sounds layered over it. Always 2D; the spatial blend
// is kept for the game to read. Stops its sounds when switched off or destroyed.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

#include <vector>

namespace pf {

class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    // A new clip stops what the source plays.
    void SetClip(AudioClipPtr clip);
    const AudioClipPtr& Clip() const { return m_Clip; }

    void SetLoop(bool loop) { m_Loop = loop; } // read at the next Play
    bool Loop() const { return m_Loop; }
    void SetVolume(float volume); // 0..1, applied at once to everything playing
    float Volume() const { return m_Volume; }
    void SetMute(bool mute); // silent but still running
    bool Mute() const { return m_Mute; }
    void SetSpatialBlend(float blend) { m_SpatialBlend = blend; }
    float SpatialBlend() const { return m_SpatialBlend; }

    // Plays the clip from its start; nothing without a clip.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // The clip is sounding (a paused clip is not).
    bool IsPlaying() const;
    bool IsPaused() const;

    // Plays a clip once over whatever plays, at volume × scale.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.f);

    void OnDisabled() override { Stop(); }

private:
    struct Shot {
        AudioClipPtr clip;
        VoiceId voice = 0;
        float scale = 1.f;
    };
    float Gain(float scale) const { return m_Mute ? 0.f : m_Volume * scale; }
    void ApplyGain();
    void PruneShots();
    void StopMain();
    VoiceState MainState() const;

    AudioClipPtr m_Clip;
    AudioClipPtr m_PlayingClip; // keeps the clip alive while its voice plays
    VoiceId m_Voice = 0;
    std::vector<Shot> m_Shots;
    bool m_Loop = false;
    bool m_Mute = false;
    float m_Volume = 1.f;
    float m_SpatialBlend = 0.f;
};

} // namespace pf
