// An older random music player: it plays one of the scene's music sources,
// fades it in, and near the end of its clip cross-fades into another random
// one; plus click handlers that play through the sound-pool bridge. Nothing in
// the game refers to it; a scene may hold it.
#pragma once

#include "foundation/Singleton_Mono.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Handle.h"
#include "platform/tween/TweenHandle.h"

#include <string_view>
#include <vector>

namespace pf {
class AudioSource;
}

class SoundObject_Com : public Singleton_Mono<SoundObject_Com> {
public:
    SoundObject_Com() { m_BGMList.reserve(5); }

    std::vector<pf::Handle<pf::AudioSource>> BGMSoundArr;
    float BGMVolume = 0.2f;
    float FadeDurationSec = 0.5f;
    pf::Handle<pf::AudioSource> m_CurrentAudioSource;
    pf::Handle<pf::AudioSource> m_PrevAudioSource;
    pf::TweenHandle m_BGMFadeinTween;
    pf::TweenHandle m_BGMFadeoutTween;
    pf::TweenHandle m_BGMDelayTween;
    std::vector<pf::AudioClipPtr> m_BGMList;
    const std::vector<pf::AudioClipPtr>& BGMList() const { return m_BGMList; }

    void OnStart() override;

    void _On_ShotSoundPlayClip(const pf::AudioClip& clip);
    void _On_ShotSoundPlay(std::string_view name);
    void _On_ShotOKClick();

    void SetOptionBGMSound();
    void SetBGMSoundUse(bool on);
    void PlayRandomBGMSound();
    void StopBGMFadeInTween() { m_BGMFadeinTween.Kill(); }
    void StopBGMFadeOutTween() { m_BGMFadeoutTween.Kill(); }
    void InitSettingBGMList();

private:
    void PlayTweenDelaySoundComplete();
    void PlayEndSound(pf::AudioSource* source);
    void StopAll();
};
