/*
 * Plays one-shot effects through AudioCenter and keeps looping music on child objects, one per
 * track, found again by name. Effects pass the isSFXOn switch, then a table row, then the repeat
 * guard, whose start times are shared by all instances; fixed-name sounds skip the row and the
 * guard. Music changes go through playSoundBackGround, which fades the old track out and ends in
 * recheckAllSound, where the live NewSoundManager is asked for its own music. The temporary mute
 * saves both switches and puts them back later.
 */
#include "services/sound/SoundManager.h"

#include "foundation/Debug.h"
#include "platform/audio/AudioFade.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/log/EngineLog.h"
#include "services/sound/AudioCenter.h"
#include "services/sound/E_BGMType.h"
#include "services/sound/NewSoundManager.h"
#include "services/sound/SameSoundGuard.h"
#include "services/sound/SoundServiceLinks.h"
#include "services/sound/SoundTable.h"

#include <algorithm>

namespace {

// Runs during static initialisation, which works because the rows it reads are constexpr. Two of
// the 54 rows are left out, which leaves 52.
std::map<SOUND_NAME, SoundManager::SoundLinkStringName> BuildLinks() {
    std::map<SOUND_NAME, SoundManager::SoundLinkStringName> links;
    for (const SoundTableRow& row : SoundTableRows()) {
        if (row.name == SOUND_NAME::UseDbBall || row.name == SOUND_NAME::UseBigball) continue;
        links[row.name] = {SoundResourcePath(row.name), SoundPoolName(row.name)};
    }
    // This table still plays the fail row as music.
    links[SOUND_NAME::InGame_MissionFail] = {"Sound/BGM/InGame_BGM0", ""};
    return links;
}

// Used in log lines and as the name of child objects, so the text for a sound must stay stable. A
// value with no table row comes out as its number.
std::string Text(SOUND_NAME p_type) {
    const std::string_view name = SoundNameText(p_type);
    return name.empty() ? std::to_string(static_cast<int>(p_type)) : std::string(name);
}

} // namespace

const std::map<SOUND_NAME, SoundManager::SoundLinkStringName> SoundManager::m_AudioClipURLDic = BuildLinks();

void SoundManager::OnWake() {
    share = this;
    sounds.clear();
    soundBG.clear();
    soundSFX.clear();
    // The start times are static, so a second manager waking resets them for the first one too. At
    // 0, a request at clock time 0.05 is dropped, being below 0 + 0.1.
    m_AudioClipStartTime.clear();
    for (int i = 0; i < SOUND_NAME_Count; ++i)
        m_AudioClipStartTime[static_cast<SOUND_NAME>(i)] = 0.f;
}

void SoundManager::OnStart() {
    if (const auto options = ReadSoundOptionSwitches()) {
        isBGMusicOn = options->music;
        isSFXOn = options->effects;
    }
    JoinBallCollisionSound(*this);
    _backUpStateSFX = isSFXOn;
    _backUpStateBG = isBGMusicOn;
}

void SoundManager::OnFrame() {
    if (m_ISRandomScrimShotPlay) UpdateRandomScrime();
}

void SoundManager::OnAppPause(bool paused) {
    if (paused) {
        Debug::Log("SoundManager Pause : ", paused);
        turnOffSoundTemporary();
    } else {
        recoverSoundState();
    }
}

float SoundManager::Now() const {
    return GetEngine().Clock().Time();
}

const SoundManager::SoundLinkStringName* SoundManager::Row(SOUND_NAME p_type) const {
    const auto it = m_AudioClipURLDic.find(p_type);
    return it == m_AudioClipURLDic.end() ? nullptr : &it->second;
}

// --- effects ---------------------------------------------------------------

void SoundManager::ShotSoundSFX(SOUND_NAME p_type) {
    Debug::Log("p_type : ", Text(p_type));
    // The switch and the row are tested before the guard because a passing guard stamps the start
    // time; a sound that is not played must not block the next request.
    if (!isSFXOn) return;
    const SoundLinkStringName* row = Row(p_type);
    if (!row || row->ShotURL.empty()) {
        // Also the two skill sounds, which only the live service plays.
        pf::EngineLog::Warning("SoundManager: no sound-pool sound for " + Text(p_type));
        return;
    }
    bool missing = false;
    // With the default 0.1 s delay, a sound started at 2.00 is dropped at 2.05 and plays again at
    // 2.15, since the dropped call leaves 2.00 in place.
    const bool pass =
        PassSameSoundGuard(m_AudioClipStartTime, p_type, Now(), MinSameSFXSoundDelaySec, &missing);
    if (missing) Debug::LogErrorFormat("ClipStart Null : {0}", Text(p_type));
    if (!pass) {
        Debug::LogFormat("SameDupuleSound : {0}", Text(p_type));
        return;
    }
    AudioCenter::playSound(row->ShotURL);
}

void SoundManager::PlayFixed(std::string_view poolName) {
    // Needs a live NewSoundManager as well as this object's own effects switch. No start time is
    // kept, so two calls in one frame reach the pool twice.
    if (!NewSoundManager::share || !isSFXOn) return;
    AudioCenter::playSound(poolName);
}

void SoundManager::OnScoreAddSound() {
    PlayFixed("ScoreCount");
}

void SoundManager::OnScoreAddSound(int count) {
    if (!NewSoundManager::share || !isSFXOn) return;
    AudioCenter::playSound("ScoreCount", 1.f, 1.f, 1, std::clamp(count, 0, 10), 1.f);
}

void SoundManager::OnStarSound() {
    PlayFixed("SOUND_RESULT_STAR");
}
void SoundManager::OnMenuMoveSound() {
    PlayFixed("menu move");
}
void SoundManager::OnBeginSound() {
    PlayFixed("SOUND_TARGET");
}
void SoundManager::OnClearSound() {
    PlayFixed("SOUND_MISSION_CLEAR");
}

void SoundManager::OnMainLogoSoundCI() {
    if (NewSoundManager::share) AudioCenter::playSound("SOUND_ci");
}

void SoundManager::OnClick_ButtonType(E_ButtonSoundType p_type, std::string_view p_targetName) {
    if (!isSFXOn) return;
    std::string_view name = ButtonSoundPoolName(p_type);
    if (p_type == E_ButtonSoundType::ScoreCount || p_type == E_ButtonSoundType::MenuMove) name = {};
    if (name.empty()) {
        Debug::LogFormat("None Sound : {0}, {1}", static_cast<int>(p_type), p_targetName);
        return;
    }
    AudioCenter::playSound(name);
}

void SoundManager::PlayCollisionSound(std::string_view tag) {
    // Each variant of a tag has its own start time, so two ground hits within 0.1 s can both sound
    // when the draws differ. An unknown tag stays silent, without a warning.
    const SOUND_NAME row = PickCollisionSound(tag, GetEngine().Rand());
    if (row != SOUND_NAME::None) ShotSoundSFX(row);
}

void SoundManager::PlayRandomInGameScrim() {
    ShotSoundSFX(PickInGameScrim(GetEngine().Rand()));
}

void SoundManager::UpdateRandomScrime() {
    const float now = Now();
    if (now < m_RandomPlaySec) return;
    // The next time is set whether or not effects are on. At 10.0 a draw of 1.5 gives 11.5; as
    // m_RandomPlaySec starts at 0, the first call does not wait.
    m_RandomPlaySec = now + GetEngine().Rand().Range(RandomMinSec, RandomMaxSec);
    PlayRandomInGameScrim();
}

// --- music -----------------------------------------------------------------

pf::AudioSource* SoundManager::TrackSource(SOUND_NAME p_type) const {
    // Matches on the object name, so a track's child must keep the name given at creation. Objects
    // being destroyed are skipped, so a new one is made instead.
    const std::string name = Text(p_type);
    for (pf::Transform* child : GetTransform().Children()) {
        pf::SceneObject& object = child->Object();
        if (object.Name() == name && !object.IsDestroying())
            if (auto* source = object.Get<pf::AudioSource>()) return source;
    }
    return nullptr;
}

void SoundManager::playSoundBackGround(SOUND_NAME p_type, bool p_direct) {
    if (!isBGMusicOn) return;
    soundBG.clear();
    soundSFX.clear();
    if (p_type == currentThemeSound && !p_direct) return;
    const SoundLinkStringName* row = Row(p_type);
    if (!row) {
        pf::EngineLog::Warning("SoundManager: no music row for " + Text(p_type));
        return;
    }
    auto& tweens = GetEngine().Module<pf::TweenEngine>();
    if (pf::AudioSource* source = TrackSource(p_type)) {
        // An earlier fade-out of this track may still be running and would end in Stop, so it is
        // killed first. The new fade goes from 1 to 1 and serves as a short delay, after which a
        // stopped track is started again.
        m_TrackFades[p_type].Kill();
        source->SetVolume(1.f);
        m_TrackFades[p_type] = pf::FadeVolume(tweens, *source, 1.f, VolumeDurationSec).OnComplete([source] {
            if (!source->IsPlaying()) {
                Debug::LogError("Delay Sound Fail RePlay : ");
                source->Play();
            }
        });
    } else {
        pf::SceneObject& object = GetEngine().CreateObject(Text(p_type), &GetTransform());
        auto& created = object.Add<pf::AudioSource>();
        created.SetClip(GetEngine().Module<pf::AudioSystem>().LoadClip(row->ClipURL));
        created.SetLoop(true);
        created.SetSpatialBlend(0.f);
        created.SetVolume(1.f);
        created.Play();
    }
    // Must run while currentThemeSound still names the old track. Going from MainUIBGM0 to
    // InGameBGM0, the new source is at volume 1 while the old one fades to 0 in 0.01 s and is then
    // stopped, ready to be replayed later.
    if (currentThemeSound != p_type) {
        if (pf::AudioSource* previous = TrackSource(currentThemeSound)) {
            m_TrackFades[currentThemeSound].Kill();
            m_TrackFades[currentThemeSound] =
                pf::FadeVolume(tweens, *previous, 0.f, VolumeDurationSec).OnComplete([previous] {
                    previous->Stop();
                });
        }
    }
    currentThemeSound = p_type;
    recheckAllSound();
}

void SoundManager::SetStopCurrentBackGroundSound() {
    if (pf::AudioSource* source = TrackSource(currentThemeSound)) source->Stop();
}

void SoundManager::SetPauseCurrentBackGroundSound() {
    if (pf::AudioSource* source = TrackSource(currentThemeSound)) {
        IsPause = true;
        source->Pause();
    }
}

void SoundManager::SetResumeCurrentBackGroundSound() {
    if (pf::AudioSource* source = TrackSource(currentThemeSound)) {
        IsPause = false;
        if (source->IsPaused())
            source->UnPause();
        else
            source->Play();
    }
}

void SoundManager::SetPlayCurrentBackGroundSound() {
    // Passing true gets past the same-track return, which would otherwise make this call do
    // nothing.
    playSoundBackGround(currentThemeSound, true);
}

// --- switches --------------------------------------------------------------

void SoundManager::recheckAllSound() {
    // When on, only the live service is asked for music and this manager's own track is left as it
    // is. When off, the own track is stopped but stays current, so SetPlayCurrentBackGroundSound
    // can bring it back later.
    if (isBGMusicOn) {
        // The screen-flow controller hands music requests to the live service.
        if (NewSoundManager* live = NewSoundManager::share.Get())
            live->SetPlayBackGround(IsInGamePanelShown() ? E_BGMType::InGameBGM : E_BGMType::MainMenuBGM);
    } else {
        SetStopCurrentBackGroundSound();
    }
    for (auto& [type, object] : soundSFX) {
        if (pf::SceneObject* o = object.Get())
            if (auto* source = o->Get<pf::AudioSource>()) source->SetMute(!isSFXOn);
    }
}

void SoundManager::IsSFXOn(bool on) {
    isSFXOn = on;
    recheckAllSound();
}

void SoundManager::IsBGMusicOn(bool on) {
    isBGMusicOn = on;
    recheckAllSound();
}

void SoundManager::turnOffSoundTemporary() {
    if (m_ISTemporaryOff) return; // a second mute must not save the muted state
    m_ISTemporaryOff = true;
    _backUpStateSFX = isSFXOn;
    _backUpStateBG = isBGMusicOn;
    IsSFXOn(false);
    IsBGMusicOn(false);
}

void SoundManager::recoverSoundState() {
    // One flag serves all callers, so the first recover ends the mute however many were asked for.
    // Switch changes made while muted are overwritten.
    if (!m_ISTemporaryOff) return;
    m_ISTemporaryOff = false;
    IsSFXOn(_backUpStateSFX);
    IsBGMusicOn(_backUpStateBG);
}

// --- engine-audio path -----------------------------------------------------

pf::SceneObject* SoundManager::playSoundSFX(SOUND_NAME p_type) {
    pf::SceneObject* object = nullptr;
    if (auto it = soundSFX.find(p_type); it != soundSFX.end()) {
        object = it->second.Get();
        if (!object) soundSFX.erase(it);
    }
    if (!object) {
        const SoundLinkStringName* row = Row(p_type);
        if (!row) {
            pf::EngineLog::Warning("SoundManager: no sound row for " + Text(p_type));
            return nullptr;
        }
        object = &GetEngine().CreateObject(Text(p_type), &GetTransform());
        auto& source = object->Add<pf::AudioSource>();
        source.SetClip(GetEngine().Module<pf::AudioSystem>().LoadClip(row->ClipURL));
        soundSFX[p_type] = object;
    }
    if (auto* source = object->Get<pf::AudioSource>()) source->Play();
    // Runs after the object is in soundSFX, so a source started with effects off is muted at once
    // rather than skipped.
    recheckAllSound();
    return object;
}

pf::AudioClipPtr SoundManager::GetSoundClipDic(SOUND_NAME p_type) {
    if (auto it = m_AudioClipDic.find(p_type); it != m_AudioClipDic.end()) {
        // A cached clip counts only while its Device() is non-null; otherwise it is loaded again.
        // A failed load is not stored, so the next call tries again.
        if (it->second && it->second->Device()) return it->second;
        m_AudioClipDic.erase(it);
    }
    pf::AudioClipPtr clip = getSound(p_type);
    if (clip) m_AudioClipDic[p_type] = clip;
    return clip;
}

pf::AudioClipPtr SoundManager::getSound(SOUND_NAME p_type) {
    const SoundLinkStringName* row = Row(p_type);
    if (!row) return nullptr;
    return GetEngine().Module<pf::AudioSystem>().LoadClip(row->ClipURL);
}
