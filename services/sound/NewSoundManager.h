// The game's sound service: background music on one looping music source,
// chosen by E_BGMType; guarded effects by SOUND_NAME and fixed-name effects,
// clicks and collision sounds through the sound-pool bridge (AudioCenter); the
// music and effects switches, and the temporary mute while an advert covers the
// game. One component in the main scene, published as `share` when it wakes.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "services/sound/E_BGMType.h"
#include "services/sound/E_ButtonSoundType.h"
#include "services/sound/SOUND_NAME.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pf {
class AudioSource;
class SceneObject;
} // namespace pf

class NewSoundManager : public pf::Component {
public:
    struct SoundLinkStringName {
        std::string ClipURL; // engine resource path of the clip
        std::string ShotURL; // sound-pool name of the same sound; empty for music
    };

    // --- shared by every instance ---
    static inline pf::Handle<NewSoundManager> share;
    static const std::map<SOUND_NAME, SoundLinkStringName> m_AudioClipURLDic;
    static inline std::map<SOUND_NAME, float> m_AudioClipStartTime;
    static inline std::map<SOUND_NAME, pf::AudioClipPtr> m_AudioClipDic;
    static inline pf::Event<bool, bool> EventRecheckAllSound; // (music on, effects on)

    // --- linked in the scene, and tunables ---
    pf::Handle<pf::AudioSource> MemAudioSource;
    std::map<SOUND_NAME, pf::Handle<pf::SceneObject>> soundBG;
    std::map<SOUND_NAME, pf::Handle<pf::SceneObject>> soundSFX;
    std::vector<pf::Handle<pf::SceneObject>> sounds;
    bool isSFXOn = true;
    bool isBGMusicOn = true;
    bool _backUpStateSFX = true;
    bool _backUpStateBG = true;
    E_BGMType MemCurrentType = E_BGMType::Max;
    float MinSameSFXSoundDelaySec = 0.1f;
    float VolumeDurationSec = 0.01f;
    bool m_ISRandomScrimShotPlay = false;
    float RandomMinSec = 0.4f;
    float RandomMaxSec = 4.0f;
    float m_RandomPlaySec = 0.f;

    void OnWake() override;
    void OnFrame() override;

    void init();

    void ShotSoundSFX(SOUND_NAME p_type);
    void SetPlayBackGround(E_BGMType p_type);
    void playSoundBackGround(SOUND_NAME p_type, bool p_direct = false);
    void SetStopCurrentBackGroundSound();
    void ResumeBgm(int p_index);

    void recheckAllSound();
    void IsSFXOn(bool on);
    bool IsSFXOn() const { return isSFXOn; }
    void IsBGMusicOn(bool on);
    bool IsBGMusicOn() const { return isBGMusicOn; }
    void turnOffSoundTemporary();
    void recoverSoundState();
    bool IsTemporarilyOff() const { return m_ISTemporaryOff; }

    void OnClick_ButtonType(E_ButtonSoundType p_type, std::string_view p_targetName = {});

    // The collision sound for the tag of the object hit (empty: untagged).
    void PlayCollisionSound(std::string_view tag);
    void PlayRandomInGameScrim();
    void SetRandomScrimeShotPlay(bool on) { m_ISRandomScrimShotPlay = on; }
    void UpdateRandomScrime();

    // Fixed-name effects: played once when effects are on, no same-sound guard.
    void OnUseBigBallSound();
    void OnUseDbBallSound();
    void OnScoreAddSound();
    void OnScoreAddSound(int count);
    void OnStarSound();
    void OnMenuMoveSound();
    void OnEndWhistleSound();
    void OnCrowdGoalSound();
    void OnCrowdOutSound();
    void OnCoinDropSound();
    void OnCoinUpSound();
    void OnBeginSound();
    void OnClearSound();
    void OnMainLogoSoundCI();

    // Engine-audio path that nothing in the game calls.
    pf::SceneObject* playSoundSFX(SOUND_NAME p_type);
    pf::AudioClipPtr GetSoundClipDic(SOUND_NAME p_type);
    pf::AudioClipPtr getSound(SOUND_NAME p_type);
    void StopSound(std::string_view name);
    void clearAll();

private:
    void ShotSoundSFX(SOUND_NAME p_type, float volume);
    void PlayFixed(std::string_view poolName);
    const SoundLinkStringName* Row(SOUND_NAME p_type) const;
    void JoinBallCollision();
    float Now() const;

    bool m_ISTemporaryOff = false;
};
