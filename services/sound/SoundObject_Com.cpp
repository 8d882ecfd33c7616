/*
 * Plays one randomly chosen music source, fading it in and setting a timer that ends
 * FadeDurationSec before its clip does. The timer fades that source out and starts another pick,
 * so the chain keeps itself going while the music option is on. The options are read afresh from
 * the player data at each request, not kept here.
 */
#include "services/sound/SoundObject_Com.h"

#include "foundation/Debug.h"
#include "platform/audio/AudioFade.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/log/EngineLog.h"
#include "services/sound/AudioCenter.h"
#include "services/sound/SoundServiceLinks.h"

namespace {

// The option record's flags; its defaults (both on) when there is no player data store.
SoundOptionSwitches Options() {
    return ReadSoundOptionSwitches().value_or(SoundOptionSwitches{});
}

} // namespace

void SoundObject_Com::OnStart() {
    StopAll();
}

void SoundObject_Com::StopAll() {
    for (const auto& handle : BGMSoundArr)
        if (pf::AudioSource* source = handle.Get()) source->Stop();
}

void SoundObject_Com::PlayRandomBGMSound() {
    m_BGMFadeinTween.Kill();
    if (!Options().music) return;
    if (BGMSoundArr.empty()) {
        pf::EngineLog::Warning("SoundObject_Com: no music sources linked");
        return;
    }
    // The upper bound is excluded, so pick is a valid index; the same source may come up twice in
    // a row.
    const int pick = GetEngine().Rand().Range(0, static_cast<int>(BGMSoundArr.size()));
    pf::AudioSource* source = BGMSoundArr[static_cast<std::size_t>(pick)].Get();
    if (!source) {
        pf::EngineLog::Warning("SoundObject_Com: a linked music source is gone");
        return;
    }
    m_CurrentAudioSource = source;
    source->Stop();
    source->SetVolume(0.f);
    source->Play();
    auto& tweens = GetEngine().Module<pf::TweenEngine>();
    m_BGMFadeinTween = pf::FadeVolume(tweens, *source, BGMVolume, FadeDurationSec);
    if (!source->Clip()) {
        // Without a clip the next track would be due at once, every frame.
        pf::EngineLog::Warning("SoundObject_Com: music source without a clip");
        return;
    }
    // A 60 s clip with a 0.5 s fade gives 59.5, so the fade-out ends as the clip does. The old
    // timer is killed so that only one track change is pending.
    const float delay = source->Clip()->Length() - FadeDurationSec;
    m_BGMDelayTween.Kill();
    m_BGMDelayTween = tweens.DelayedCall(
        delay, [this] { PlayTweenDelaySoundComplete(); }, pf::TweenTarget::Of(*this));
    Debug::LogFormat("DelayVal : {0}, {1}, {2}", source->Name(), source->Clip()->Name(), delay);
}

void SoundObject_Com::PlayTweenDelaySoundComplete() {
    Debug::Log("delay Com : ");
    // Saved before PlayRandomBGMSound replaces the current source.
    m_PrevAudioSource = m_CurrentAudioSource;
    m_BGMFadeoutTween.Kill();
    if (pf::AudioSource* previous = m_PrevAudioSource.Get()) {
        auto& tweens = GetEngine().Module<pf::TweenEngine>();
        m_BGMFadeoutTween =
            pf::FadeVolume(tweens, *previous, 0.f, FadeDurationSec).OnComplete([this, previous] {
                PlayEndSound(previous);
            });
    }
    PlayRandomBGMSound();
}

void SoundObject_Com::PlayEndSound(pf::AudioSource* source) {
    // When the draw picked the same source again, it is already playing as the new track, so the
    // end of its fade-out must not stop it.
    if (source != m_CurrentAudioSource.Get()) source->Stop();
}

void SoundObject_Com::SetOptionBGMSound() {
    SetBGMSoundUse(Options().music);
}

void SoundObject_Com::SetBGMSoundUse(bool on) {
    // PlayRandomBGMSound still checks the stored option, so passing true with it off starts
    // nothing.
    if (on)
        PlayRandomBGMSound();
    else
        StopAll();
}

void SoundObject_Com::_On_ShotSoundPlayClip(const pf::AudioClip& clip) {
    if (Options().effects) AudioCenter::PlaySound(clip);
}

void SoundObject_Com::_On_ShotSoundPlay(std::string_view name) {
    if (Options().effects) AudioCenter::PlaySound(name);
}

void SoundObject_Com::_On_ShotOKClick() {
    if (Options().effects) AudioCenter::PlaySound(std::string_view("menu_select_2"));
}

void SoundObject_Com::InitSettingBGMList() {
    if (m_BGMList.size() == 5) return;
    Debug::LogErrorFormat("BGMList Enum OverCount : {0}", m_BGMList.size());
    m_BGMList.assign(5, nullptr);
}
