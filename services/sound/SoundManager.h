// The older sound manager, kept beside the live NewSoundManager: the same
// effects, clicks and switches, but music on one child object per track with
// short volume fades, and a sound table without the two skill sounds. Nothing
// in the game refers to it; a scene may hold it.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/tween/TweenHandle.h"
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

class SoundManager : public pf::Component {
public:
    struct SoundLinkStringName {
        std::string ClipURL;
        std::string ShotURL;
    };

    static inline pf::Handle<SoundManager> share;
    static const std::map<SOUND_NAME, SoundLinkStringName> m_AudioClipURLDic; // 52 rows
    static inline std::map<SOUND_NAME, float> m_AudioClipStartTime;
    static inline std::map<SOUND_NAME, pf::AudioClipPtr> m_AudioClipDic;

    std::map<SOUND_NAME, pf::Handle<pf::SceneObject>> soundBG;
    std::map<SOUND_NAME, pf::Handle<pf::SceneObject>> soundSFX;
    std::vector<pf::Handle<pf::SceneObject>> sounds;
    bool isSFXOn = true;
    bool isBGMusicOn = true;
    bool _backUpStateSFX = true;
    bool _backUpStateBG = true;
    float MinSameSFXSoundDelaySec = 0.1f;
    float VolumeDurationSec = 0.01f;
    bool m_ISRandomScrimShotPlay = false;
    float RandomMinSec = 0.4f;
    float RandomMaxSec = 4.0f;
    float m_RandomPlaySec = 0.f;
    SOUND_NAME currentThemeSound = SOUND_NAME::None;
    bool IsPause = false;

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;

    void ShotSoundSFX(SOUND_NAME p_type);
    void playSoundBackGround(SOUND_NAME p_type, bool p_direct = false);
    void SetStopCurrentBackGroundSound();
    void SetPauseCurrentBackGroundSound();
    void SetResumeCurrentBackGroundSound();
    void SetPlayCurrentBackGroundSound();

    void recheckAllSound();
    void IsSFXOn(bool on);
    bool IsSFXOn() const { return isSFXOn; }
    void IsBGMusicOn(bool on);
    bool IsBGMusicOn() const { return isBGMusicOn; }
    void turnOffSoundTemporary();
    void recoverSoundState();

    void OnClick_ButtonType(E_ButtonSoundType p_type, std::string_view p_targetName = {});
    void PlayCollisionSound(std::string_view tag);
    void SetRandomScrimeShotPlay(bool on) { m_ISRandomScrimShotPlay = on; }
    void PlayRandomInGameScrim();
    void UpdateRandomScrime();

    void OnScoreAddSound();
    void OnScoreAddSound(int count);
    void OnStarSound();
    void OnMenuMoveSound();
    void OnBeginSound();
    void OnClearSound();
    void OnMainLogoSoundCI();

    pf::SceneObject* playSoundSFX(SOUND_NAME p_type);
    pf::AudioClipPtr GetSoundClipDic(SOUND_NAME p_type);
    pf::AudioClipPtr getSound(SOUND_NAME p_type);

    // The music object of a track, if one was made.
    pf::AudioSource* TrackSource(SOUND_NAME p_type) const;

private:
    const SoundLinkStringName* Row(SOUND_NAME p_type) const;
    void PlayFixed(std::string_view poolName);
    float Now() const;

    std::map<SOUND_NAME, pf::TweenHandle> m_TrackFades;
    bool m_ISTemporaryOff = false;
};
