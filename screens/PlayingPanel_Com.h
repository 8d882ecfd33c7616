// The in-game panel: the head-up display of a stage, reached through the
// screen-flow controller's `_PlayingUI`. Play reads its per-kick skill flags
// and the score weight of the coming kick, and asks it to refresh its labels.
//
// Incomplete: the labels, gauges, clocks, pop-ups, skill buttons and tutorial
// overlay come with the in-game panel feature; until then the refresh calls
// change nothing on screen and only the values play reads are kept.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "play/eModeInMission.h"

class PlayingPanel_Com : public pf::Component {
public:
    bool m_IsTutorialFinish = true;
    int m_KickerWeightMultiVal = 1;
    eModeInMission m_CurrentMissionMode = eModeInMission::none;
    // World point of the next "+N" label; the goal judge writes the goal icon's position here.
    pf::Vector3 m_InitAddLabelPosition;
    // Skill flags of the coming kick.
    bool m_IsFireShoot = false;
    bool m_IsScoreDobleShoot = false;
    bool m_IsBigBall = false;
    bool m_ISMultiPlay = false;
    bool m_ISTimeAttackUpdate = false;

    // Mission set-up when play begins: the ball's and member's extra shots and
    // seconds are added and shooting is enabled.
    void SetVisibleSettingPlayingPanelCom();
    // After every kick's turn reset: the score weight of the coming kick.
    void UpdateAddWeightScoreVal();
    void PauseAttackTimer() { m_ISTimeAttackUpdate = false; }

    void UpdateScoreLabel() {}
    void AddTweenScoreLabel(int) {}
    void UpdateMissionCompareUI() {}
    void UpdateRemineArcadeGoalCount() {}
    void ResetNotice() {}
    void UpdateDefaultSkillBTNs() {}
    void UpdateDistlabel(float) {}
    void UpdateAllGoalKeeperDatas(bool) {}
};
