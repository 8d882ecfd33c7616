/*
 * Decides whether a requested sound may play and sends it down one of three paths. Short effects
 * go by pool name to AudioCenter, music plays on the single linked MemAudioSource, and
 * playSoundSFX keeps a scene object with its own source per sound. The isSFXOn and isBGMusicOn
 * switches govern them, and recheckAllSound applies a change to sources that already exist.
 * MemCurrentType remembers the current music so a repeated request doesn't restart it; Max clears
 * that memory. Call init before the first effects, as it fills the guard times.
 */
#include "services/sound/NewSoundManager.h"

#include "foundation/Debug.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/log/EngineLog.h"
#include "services/sound/AudioCenter.h"
#include "services/sound/SameSoundGuard.h"
#include "services/sound/SoundServiceLinks.h"
#include "services/sound/SoundTable.h"

#include <algorithm>

namespace {

// Runs while the static m_AudioClipURLDic is being initialized, so it must not reach for the
// engine. If the table held a name twice, the later row would win.
std::map<SOUND_NAME, NewSoundManager::SoundLinkStringName> BuildLinks() {
    std::map<SOUND_NAME, NewSoundManager::SoundLinkStringName> links;
    for (const SoundTableRow& row : SoundTableRows())
        links[row.name] = {SoundResourcePath(row.name), SoundPoolName(row.name)};
    return links;
}

// Names a sound for logs and scene objects, falling back to its number when it has no text.
std::string Text(SOUND_NAME p_type) {
    const std::string_view name = SoundNameText(p_type);
    return name.empty() ? std::to_string(static_cast<int>(p_type)) : std::string(name);
}

} // namespace

const std::map<SOUND_NAME, NewSoundManager::SoundLinkStringName> NewSoundManager::m_AudioClipURLDic =
    BuildLinks();

void NewSoundManager::OnWake() {
    share = this;
}

void NewSoundManager::OnFrame() {
    if (m_ISRandomScrimShotPlay) UpdateRandomScrime();
}

float NewSoundManager::Now() const {
    return GetEngine().Clock().Time();
}

// The map is const, so the returned pointer stays valid while callers use it. Null means the table
// has no such row.
const NewSoundManager::SoundLinkStringName* NewSoundManager::Row(SOUND_NAME p_type) const {
    const auto it = m_AudioClipURLDic.find(p_type);
    return it == m_AudioClipURLDic.end() ? nullptr : &it->second;
}

void NewSoundManager::init() {
    sounds.clear();
    soundBG.clear();
    soundSFX.clear();
    _backUpStateSFX = true;
    _backUpStateBG = true;
    m_ISTemporaryOff = false;
    m_AudioClipStartTime.clear();
    // Gives each name below SOUND_NAME_Count a start time, so the repeat guard finds an entry
    // instead of reporting it missing.
    for (int i = 0; i < SOUND_NAME_Count; ++i)
        m_AudioClipStartTime[static_cast<SOUND_NAME>(i)] = 0.f;
    // Without readable options the switches keep their values and no music is started here. The
    // switches must be set before SetPlayBackGround, which returns at once when music is off.
    if (const auto options = ReadSoundOptionSwitches()) {
        isBGMusicOn = options->music;
        isSFXOn = options->effects;
        SetPlayBackGround(E_BGMType::MainMenuBGM);
    }
    JoinBallCollision();
    // Replaces the provisional true values above with the switches really in force, now that the
    // options have been read.
    _backUpStateSFX = isSFXOn;
    _backUpStateBG = isBGMusicOn;
    // Warms the pool up and sets the guard time; never meant to be heard.
    ShotSoundSFX(SOUND_NAME::Shoot, 0.f);
}

void NewSoundManager::JoinBallCollision() {
    JoinBallCollisionSound(*this);
}

// --- effects ---------------------------------------------------------------

void NewSoundManager::ShotSoundSFX(SOUND_NAME p_type) {
    ShotSoundSFX(p_type, 1.f);
}

// The checks run in order: switch, table row, repeat guard. A sound refused by the first two never
// touches its guard time. Volume isn't part of the guard, so a silent shot counts like an audible
// one.
void NewSoundManager::ShotSoundSFX(SOUND_NAME p_type, float volume) {
    if (!isSFXOn) return;
    const SoundLinkStringName* row = Row(p_type);
    if (!row || row->ShotURL.empty()) {
        // None and the music rows have no pooled sound: nothing to play, and the guard stays.
        pf::EngineLog::Warning("NewSoundManager: no sound-pool sound for " + Text(p_type));
        return;
    }
    bool missing = false;
    const bool pass =
        PassSameSoundGuard(m_AudioClipStartTime, p_type, Now(), MinSameSFXSoundDelaySec, &missing);
    if (missing) Debug::LogErrorFormat("ClipStart Null : {0}", Text(p_type));
    if (!pass) {
        Debug::LogFormat("SameDupuleSound : {0}", Text(p_type));
        return;
    }
    AudioCenter::playSound(row->ShotURL, volume);
}

// Takes a literal pool name, so it skips the table and the repeat guard: two calls close together
// both reach AudioCenter.
void NewSoundManager::PlayFixed(std::string_view poolName) {
    if (!share || !isSFXOn) return;
    AudioCenter::playSound(poolName);
}

void NewSoundManager::OnUseBigBallSound() {
    PlayFixed("big_ball");
}
void NewSoundManager::OnUseDbBallSound() {
    PlayFixed("double_score");
}
void NewSoundManager::OnScoreAddSound() {
    PlayFixed("ScoreCount");
}

void NewSoundManager::OnScoreAddSound(int count) {
    if (!share || !isSFXOn) return;
    // A negative loop count would repeat until stopped: a count below 0 plays once.
    const int loops = std::clamp(count, 0, 10);
    // The clamped count goes in as the loop argument: 25 is sent as 10, 4 as 4 and -2 as 0.
    AudioCenter::playSound("ScoreCount", 1.f, 1.f, 1, loops, 1.f);
}

void NewSoundManager::OnStarSound() {
    PlayFixed("SOUND_RESULT_STAR");
}
void NewSoundManager::OnMenuMoveSound() {
    PlayFixed("menu move");
}
void NewSoundManager::OnEndWhistleSound() {
    PlayFixed("InGame_EndWhistle");
}
void NewSoundManager::OnCrowdGoalSound() {
    PlayFixed("crowd_goal");
}
void NewSoundManager::OnCrowdOutSound() {
    PlayFixed("InGame_MissionFail");
}
void NewSoundManager::OnCoinDropSound() {
    PlayFixed("coin_drop");
}
void NewSoundManager::OnCoinUpSound() {
    PlayFixed("coin up");
}
void NewSoundManager::OnBeginSound() {
    PlayFixed("SOUND_TARGET");
}
void NewSoundManager::OnClearSound() {
    PlayFixed("SOUND_MISSION_CLEAR");
}

void NewSoundManager::OnMainLogoSoundCI() {
    // Doesn't look at isSFXOn, so the logo sound is sent to the pool even with effects switched
    // off.
    if (share) AudioCenter::playSound("SOUND_ci");
}

void NewSoundManager::OnClick_ButtonType(E_ButtonSoundType p_type, std::string_view p_targetName) {
    Debug::Log("ddd ");
    if (!isSFXOn) return;
    const std::string_view name = ButtonSoundPoolName(p_type);
    // An empty name marks a button type without a sound. It's logged with the button's name and
    // isn't treated as an error.
    if (name.empty()) {
        Debug::LogFormat("None Sound : {0}, {1}", static_cast<int>(p_type), p_targetName);
        return;
    }
    AudioCenter::playSound(name);
}

void NewSoundManager::PlayCollisionSound(std::string_view tag) {
    // None means the tag has no collision sound. Others go through ShotSoundSFX, so rapid contacts
    // picking the same sound are held back by the repeat guard.
    const SOUND_NAME row = PickCollisionSound(tag, GetEngine().Rand());
    if (row != SOUND_NAME::None) ShotSoundSFX(row);
}

void NewSoundManager::PlayRandomInGameScrim() {
    ShotSoundSFX(PickInGameScrim(GetEngine().Rand()));
}

void NewSoundManager::UpdateRandomScrime() {
    const float now = Now();
    if (now < m_RandomPlaySec) return;
    // m_RandomPlaySec holds the time of the next shout: at 20 s, a draw of 6 sets it to 26. It
    // moves on even if the shout is then refused, so a refusal isn't retried on the next frame.
    m_RandomPlaySec = now + GetEngine().Rand().Range(RandomMinSec, RandomMaxSec);
    PlayRandomInGameScrim();
}

// --- music -----------------------------------------------------------------

void NewSoundManager::SetPlayBackGround(E_BGMType p_type) {
    Debug::Log("isBGMusicOn : ", isBGMusicOn);
    // With music off the type isn't remembered, so the same request works once music is on again.
    if (p_type == MemCurrentType || !isBGMusicOn) return;
    MemCurrentType = p_type;
    SOUND_NAME row = SOUND_NAME::MainUIBGM0;
    switch (p_type) {
    case E_BGMType::MainMenuBGM:
        row = SOUND_NAME::MainUIBGM0;
        break;
    case E_BGMType::InGameBGM:
    case E_BGMType::InGameBonusBGM:
        // All three in-game tracks; an exclusive bound of 46 would never pick InGame_BGM2.
        row = static_cast<SOUND_NAME>(GetEngine().Rand().Range(44, 47));
        break;
    case E_BGMType::InGameResultBGM:
        row = SOUND_NAME::InGame_MissionSuccess;
        break;
    // A type without a case, such as InGameScreamBGM, is logged and keeps the starting row,
    // MainUIBGM0.
    default:
        Debug::LogErrorFormat(" BGMType Over Val : {0}", static_cast<int>(p_type));
        break;
    }
    playSoundBackGround(row, false);
}

void NewSoundManager::playSoundBackGround(SOUND_NAME p_type, bool p_direct) {
    if (!isBGMusicOn) return;
    const SoundLinkStringName* row = Row(p_type);
    if (!row) {
        pf::EngineLog::Warning("NewSoundManager: no music row for " + Text(p_type));
        return;
    }
    pf::AudioSource* source = MemAudioSource.Get();
    if (!source) {
        pf::EngineLog::Warning("NewSoundManager: no music source linked");
        return;
    }
    pf::AudioClipPtr clip = GetEngine().Module<pf::AudioSystem>().LoadClip(row->ClipURL);
    // Logged before the move below, which leaves clip empty.
    Debug::Log(clip ? clip->Name() : std::string());
    source->SetClip(std::move(clip));
    source->SetLoop(true);
    source->SetSpatialBlend(0.f);
    source->Play();
    source->SetVolume(1.f);
}

void NewSoundManager::SetStopCurrentBackGroundSound() {
    if (pf::AudioSource* source = MemAudioSource.Get()) source->Stop();
    // Without this reset, asking for the same music again would be taken as already playing and
    // ignored.
    MemCurrentType = E_BGMType::Max;
}

void NewSoundManager::ResumeBgm(int p_index) {
    // Clearing the type first lets SetPlayBackGround restart the music that was last current.
    MemCurrentType = E_BGMType::Max;
    // Index 1 resumes InGameBGM; any other index becomes 0, MainMenuBGM, so 4 brings back the menu
    // music and not the result music.
    if (p_index != 1) {
        if (pf::AudioSource* source = MemAudioSource.Get()) source->SetMute(false);
        p_index = 0;
    }
    SetPlayBackGround(static_cast<E_BGMType>(p_index));
}

// --- switches --------------------------------------------------------------

void NewSoundManager::recheckAllSound() {
    // Applies both switches to existing sources. Switching music on just unmutes the source; this
    // method starts no track itself. Switching it off also forgets the current type, so the same
    // music can be requested later.
    EventRecheckAllSound(isBGMusicOn, isSFXOn);
    pf::AudioSource* music = MemAudioSource.Get();
    if (isBGMusicOn) {
        if (music) music->SetMute(false);
    } else {
        MemCurrentType = E_BGMType::Max;
        if (music) {
            music->SetMute(true);
            music->Stop();
        }
    }
    // Covers the sources made by playSoundSFX. Pool sounds have no source here; their callers test
    // isSFXOn before playing.
    for (auto& [type, object] : soundSFX) {
        if (pf::SceneObject* o = object.Get())
            if (auto* source = o->Get<pf::AudioSource>()) source->SetMute(!isSFXOn);
    }
}

void NewSoundManager::IsSFXOn(bool on) {
    isSFXOn = on;
    recheckAllSound();
}

void NewSoundManager::IsBGMusicOn(bool on) {
    isBGMusicOn = on;
    recheckAllSound();
}

void NewSoundManager::turnOffSoundTemporary() {
    // A second mute before the recovery must not save the muted state as the one to restore.
    if (m_ISTemporaryOff) return;
    m_ISTemporaryOff = true;
    // Both states must be saved before the setters below overwrite them. With music on and effects
    // off, recovery turns music on and leaves effects off.
    _backUpStateSFX = isSFXOn;
    _backUpStateBG = isBGMusicOn;
    IsSFXOn(false);
    IsBGMusicOn(false);
}

void NewSoundManager::recoverSoundState() {
    // A recovery without a mute before it does nothing, so stale saved states can't overwrite the
    // player's switches.
    if (!m_ISTemporaryOff) return;
    m_ISTemporaryOff = false;
    IsSFXOn(_backUpStateSFX);
    IsBGMusicOn(_backUpStateBG);
}

// --- engine-audio path -----------------------------------------------------

pf::SceneObject* NewSoundManager::playSoundSFX(SOUND_NAME p_type) {
    // The object made on a sound's first play is reused afterwards, so playing it again restarts
    // the same source instead of adding another.
    pf::SceneObject* object = nullptr;
    if (auto it = soundSFX.find(p_type); it != soundSFX.end()) {
        object = it->second.Get();
        // The handle reads as null once its object is gone; dropping the entry lets the code below
        // build a new one.
        if (!object) soundSFX.erase(it); // destroyed since
    }
    if (!object) {
        const SoundLinkStringName* row = Row(p_type);
        if (!row) {
            pf::EngineLog::Warning("NewSoundManager: no sound row for " + Text(p_type));
            return nullptr;
        }
        object = &GetEngine().CreateObject(Text(p_type), &GetTransform());
        auto& source = object->Add<pf::AudioSource>();
        source.SetClip(GetEngine().Module<pf::AudioSystem>().LoadClip(row->ClipURL));
        source.SetSpatialBlend(0.f);
        soundSFX[p_type] = object;
    }
    if (auto* source = object->Get<pf::AudioSource>()) source->Play();
    // A new source knows nothing of the switches, so they're applied after each play: with effects
    // off the sound runs muted. This also raises EventRecheckAllSound each time.
    recheckAllSound();
    return object;
}

pf::AudioClipPtr NewSoundManager::GetSoundClipDic(SOUND_NAME p_type) {
    if (auto it = m_AudioClipDic.find(p_type); it != m_AudioClipDic.end()) {
        // A cached clip is good only while it still has a device; otherwise it's dropped and
        // loaded again.
        if (it->second && it->second->Device()) return it->second;
        m_AudioClipDic.erase(it); // loaded by an engine that has ended
    }
    pf::AudioClipPtr clip = getSound(p_type);
    // A failed load isn't cached, so the next call tries again.
    if (clip) m_AudioClipDic[p_type] = clip;
    return clip;
}

pf::AudioClipPtr NewSoundManager::getSound(SOUND_NAME p_type) {
    const SoundLinkStringName* row = Row(p_type);
    if (!row) return nullptr;
    return GetEngine().Module<pf::AudioSystem>().LoadClip(row->ClipURL);
}

void NewSoundManager::StopSound(std::string_view name) {
    // Unloads the sound from the pool, so the name must pass through AudioCenter::loadSound before
    // it can play again.
    AudioCenter::unloadSound(name);
}

void NewSoundManager::clearAll() {
    // Just the handles are dropped here; playSoundSFX then builds a new object the next time a
    // sound is asked for.
    soundBG.clear();
    soundSFX.clear();
}
