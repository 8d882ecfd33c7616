// The road of one stage through the slots: entry, the begin panel, the start
// signal and play, pause, the end of an attempt, retry, next stage, bonus game.
#include "ui/csUIControl.h"

#include "foundation/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/TweenEngine.h"
#include "services/language/LanguageM.h"
#include "services/sound/NewSoundManager.h"
#include "ui/ModalTopCanvas.h"
#include "ui/csUIControlValues.h"

using namespace ui_values;

// The target mode is set before selectPlay, because selectSingleUI reads Mode() to decide which
// slots to show.
void csUIControl::selectSingleRoomInMission() {
    if (hooks.setRoomCamera) hooks.setRoomCamera(kCamRoom);
    if (hooks.changeTargetMode) hooks.changeTargetMode(kModeMission);
    SetCurrentMemberNBallSkinChange();
    selectPlay();
}

void csUIControl::SetCurrentMemberNBallSkinChange() {
    Run(hooks.applyCurrentSkins);
}

void csUIControl::SetChangeInitGoalKepper() {
    Run(hooks.pickRandomGoalKeeper);
}

// Enters the current stage. A bonus stage turns off into PrevSelectBonusMode and returns, so the
// begin panel is not shown for it; other stages are prepared and end in selectMissioinMenu.
void csUIControl::selectPlay() {
    if (hooks.setRoomCamera) hooks.setRoomCamera(kCamRoom);
    ChangeToCameraMain();
    if (MissionMode() == kMissionBonus) {
        PrevSelectBonusMode();
        return;
    }
    selectSingleUI();
    SetChangeInitGoalKepper();
    Run(hooks.forceStart);
    Run(hooks.setKeeperVisibleByMode);
    selectMissioinMenu();
}

// In mission mode the slots are rebuilt from the scroll page up; in other modes the top bar is
// added to whatever is already showing.
void csUIControl::selectSingleUI() {
    if (Mode() == kModeMission) {
        ChangeToCameraMain();
        activeUIOnly(eUI::_ScrollPage);
        activeUIAdd(eUI::_TopBarUI);
        activeUIAdd(eUI::BottomPanelUI);
        Run(hooks.setVisibleScrollpagePanelUI);
    } else {
        activeUIAdd(eUI::_TopBarUI);
        if (hooks.setRoomCamera) hooks.setRoomCamera(kCamRoom);
    }
}

// Pre-sets the in-game panel for the mode; false after the error line for an unknown mode.
void csUIControl::PrepareInGamePanel(bool bonusFirst) {
    // Needed for a bonus game whose MissionMode() is not kMissionBonus, which the switch below
    // would treat as another kind of stage.
    if (bonusFirst && Mode() == kModeBonus) {
        Run(hooks.setPrevVisiblSettingBonusModePanelCom);
        return;
    }
    const int mode = MissionMode();
    switch (mode) {
    case kMissionArcade:
    case kMissionTimeAttack:
    case kMissionNotMiss:
        Run(hooks.setPrevVisibleSettingPlayingPanelCom);
        break;
    case kMissionBonus:
        Run(hooks.setPrevVisiblSettingBonusModePanelCom);
        break;
    // Multiplayer is listed so that it does not fall into the error line; it needs no panel
    // setting from here.
    case kMissionMulti:
        break;
    default:
        Debug::LogError("Mission InGameUI : {0}", mode);
        break;
    }
}

// Puts a stage at its begin panel with the in-game panel ready beneath it, or, in multiplayer,
// prepares the stage without a begin panel.
void csUIControl::selectMissioinMenu() {
    // Stops before the counters are reset when the index is past the table: with 20 rows, index 19
    // passes and index 20 returns. Bonus mode skips this test.
    if (Mode() != kModeBonus && LevelIndex() >= RowCount()) return;
    Run(hooks.resetStageCounters);
    if (m_ISMultiGameStart) {
        Run(hooks.setMultiModeStage);
    } else {
        activeUIOnly(eUI::_MissionBegin);
        Run(hooks.setVisibleBeginPanelUICom);
    }
    // The bonus game gets its own panel setting and leaves before the in-game slot is added.
    if (Mode() == kModeBonus) {
        Run(hooks.setPrevVisiblSettingBonusModePanelCom);
        return;
    }
    activeUIAdd(eUI::_PlayingUI); // stands ready under the begin panel
    PrepareInGamePanel(false);
}

// Shows the countdown slot, then adds the in-game slot beside it with its panel set in advance.
// The move into play waits for the callback given to runStartSignal.
void csUIControl::selectPlayingMission_clickPlay() {
    activeUIOnly(eUI::_3210);
    if (hooks.runStartSignal) hooks.runStartSignal([this] { selectPlayingMission_inGameUI(); });
    activeUIAdd(eUI::_PlayingUI);
    PrepareInGamePanel(true);
}

// Called when the start signal is over; picks the in-game panel by the kind of stage.
void csUIControl::selectPlayingMission_inGameUI() {
    const int mode = MissionMode();
    // Either value is enough to mean the bonus game. The test stands before the switch, which has
    // no bonus case and would log an error.
    if (Mode() == kModeBonus || mode == kMissionBonus) {
        SelectPlayingBonusMode();
        return;
    }
    switch (mode) {
    case kMissionArcade:
        selectPlayingArcade();
        break;
    case kMissionTimeAttack:
        selectPlayingTimeAttack();
        break;
    case kMissionNotMiss:
        selectPlayingNotMiss();
        break;
    case kMissionMulti:
        break;
    default:
        Debug::LogError("Mission InGameUI : {0}", mode);
        break;
    }
}

// Turns shooting on itself, which the arcade path below does not do.
void csUIControl::SelectPlayingBonusMode() {
    activeUIOnly(eUI::_PlayingUI);
    m_ISShootEnable = true;
    Run(hooks.setVisiblSettingBonusModePanelCom);
    Run(hooks.setPrevVisibleAllPalyingPanelComUI);
}

// Also serves time attack and not-miss, so a change here alters all three kinds of stage.
void csUIControl::selectPlayingArcade() {
    activeUIOnly(eUI::_PlayingUI);
    Run(hooks.setVisibleSettingPlayingPanelCom);
    Run(hooks.setPrevVisibleAllPalyingPanelComUI);
}

void csUIControl::selectPlayingTimeAttack() {
    selectPlayingArcade();
}
void csUIControl::selectPlayingNotMiss() {
    selectPlayingArcade();
}

// Leaving a bonus game asks for confirmation first, as it cannot be played again afterwards; other
// modes go to the pause panel. Any answer but OK changes nothing.
void csUIControl::selectBackFromPlaying() {
    ChangeToCameraMain();
    if (Mode() == kModeBonus) {
        ModalTopCanvas::OkCancelMessageBoxShow("지금 나가면 보너스모드를 다시할수 없습니다.",
                                               LanguageM::GetTextValue("Notice"),
                                               DialogCallFN::Lambda(this,
                                                                    [this](DialogResult r) {
                                                                        if (r == DialogResult::OK)
                                                                            selectFirstUI();
                                                                    }),
                                               "나가기", "계속하기");
        return;
    }
    selectPause();
}

// Shooting goes off together with the switch to the pause slot; selectResume undoes both.
void csUIControl::selectPause() {
    Run(hooks.setVisiblePausePanelUICom);
    m_ISShootEnable = false;
    activeUIOnly(eUI::_Pause);
}

void csUIControl::selectResume() {
    activeUIOnly(eUI::_PlayingUI);
    Run(hooks.setPrevVisibleAllPalyingPanelComUI);
    m_ISShootEnable = true;
}

void csUIControl::selectPlayingBonus() {
    selectResume();
}

void csUIControl::selectMissionResult() {
    if (m_ISAddtiveUI) Run(hooks.setDirectUnRegistBackEventDisable);
    Run(hooks.setStartClearAni); // the success panel adds slot 11 itself later
}

// With false, the extra panel is offered first and no gold changes hands yet.
// SetExtraResultType(false) comes back here with true, which shows the fail panel and books the
// gold.
void csUIControl::selectMissionFail(bool p_isdirectfail) {
    if (!p_isdirectfail) {
        SetVisbleExtraPanelUI();
        return;
    }
    if (NewSoundManager* sound = NewSoundManager::share.Get()) sound->ShotSoundSFX(SOUND_NAME::slidePopup);
    if (m_ISAddtiveUI) {
        Run(hooks.setDirectUnRegistBackEventDisable);
        activeUIAdd(eUI::_MissionFail);
    } else {
        activeUIOnly(eUI::_MissionFail);
    }
    Run(hooks.setVisibleMissionFailPanelCom);
    // An unset missionFailGoldVal books an amount of 0.
    if (hooks.addNSubGold)
        hooks.addNSubGold(hooks.missionFailGoldVal ? hooks.missionFailGoldVal() : 0, false);
}

void csUIControl::SetVisbleExtraPanelUI() {
    m_ISShootEnable = false;
    activeUIOnly(eUI::ExtraPanelUI);
    Run(hooks.setVisibleExtraPanelUICom);
}

// Takes the answer of the extra panel: true resumes the same attempt, false ends it as a direct
// failure. Shooting stays off unless SetExtraContinue turns it on.
void csUIControl::SetExtraResultType(bool p_flag) {
    m_ISShootEnable = false;
    if (p_flag) {
        SetExtraContinue();
        return;
    }
    Run(hooks.resetAttackTimer);
    selectMissionFail(true);
}

// Resumes the attempt without forceStart or a reset of the stage counters, unlike a retry. The
// playing state is restored before shooting is enabled.
void csUIControl::SetExtraContinue() {
    Run(hooks.setMissionStatePlaying);
    activeUIOnly(eUI::_PlayingUI);
    Run(hooks.setPrevVisibleAllPalyingPanelComUI);
    Run(hooks.setGoalNTimeAttackPlay);
    m_ISShootEnable = true;
    Run(hooks.updateScoreLabel);
    Run(hooks.shootAIReset);
    SetChangeInitGoalKepper();
}

// Checks the player's gold, then restarts the stage after a delay. The check needs both hooks and
// is passed over if either is unset.
void csUIControl::_On_RetryMissionMode() {
    // A stage never started before costs the continue price; the one just played does not.
    if (hooks.lastMaxStageIndex && hooks.playerGold) {
        const int price = hooks.continueMissionGold ? hooks.continueMissionGold() : 1000;
        // With a last stage index of 4, a level index of 5, a price of 1000 and 800 gold, the
        // message appears; 1000 gold would pass. At level index 4 the gold does not matter. The
        // price is compared here, not taken.
        if (hooks.lastMaxStageIndex() < LevelIndex() && hooks.playerGold() < price) {
            ModalTopCanvas::OkCancelMessageBoxShow(
                LanguageM::GetTextValue("돈 부족"), LanguageM::GetTextValue("Warring"),
                DialogCallFN::Lambda(this,
                                     [this](DialogResult r) {
                                         if (r == DialogResult::OK)
                                             SetChnageBuyGoldPanel();
                                         else
                                             selectFirstUI();
                                     }),
                LanguageM::GetTextValue("U_확인"), LanguageM::GetTextValue("U_Cancle"));
            return;
        }
    }
    // Cancels a retry already waiting before CallDelay is overwritten, so pressing twice restarts
    // the stage once.
    stoptween();
    if (hooks.fadeToBlack) hooks.fadeToBlack(1.f);
    // The wait equals the value given to fadeToBlack, 1 second, so the stage is not set up the
    // moment the button is pressed.
    CallDelay = GetEngine().Module<pf::TweenEngine>().DelayedCall(
        1.f,
        [this] {
            DelayStartMission();
            stoptween();
        },
        pf::TweenTarget::Of(*this));
}

void csUIControl::stoptween() {
    // With no delay active, clearAnirectWindow is not run either, so calling this at any time is
    // harmless.
    if (!CallDelay.IsActive()) return;
    CallDelay.Kill(false);
    Run(hooks.clearAnirectWindow);
}

// Sets the same level again, then goes through the usual preparation to the begin panel.
void csUIControl::DelayStartMission() {
    if (hooks.setCurrentMissionSetting) hooks.setCurrentMissionSetting(LevelIndex());
    ChangeToCameraMain();
    SetChangeInitGoalKepper();
    Run(hooks.forceStart);
    Run(hooks.setKeeperVisibleByMode);
    selectMissioinMenu();
}

// Moves on by one level. The setting has to come before DirectSelectPlay, which reads the level
// and the mission mode afresh.
void csUIControl::selectNext_challenge() {
    if (hooks.setCurrentMissionSetting) hooks.setCurrentMissionSetting(LevelIndex() + 1);
    SetChangeInitGoalKepper();
    DirectSelectPlay();
}

void csUIControl::DirectSelectPlay() {
    // Ends the run of stages: with 20 rows, once the index has become 20 nothing further is
    // opened.
    if (LevelIndex() >= RowCount()) return;
    ChangeToCameraMain();
    if (MissionMode() == kMissionBonus) {
        PrevSelectBonusMode();
        return;
    }
    // Returns to mission mode after a bonus game, so that selectMissioinMenu does not take its
    // bonus branch for an ordinary stage.
    if (Mode() != kModeMission && hooks.changeTargetMode) hooks.changeTargetMode(kModeMission);
    Run(hooks.forceStart);
    Run(hooks.setKeeperVisibleByMode);
    selectMissioinMenu();
}

// Goes straight to the minigame slot instead of the begin panel. The mode changes first, before
// the hooks that start the game and set the keeper by mode.
void csUIControl::PrevSelectBonusMode() {
    if (Mode() != kModeBonus && hooks.changeTargetMode) hooks.changeTargetMode(kModeBonus);
    Run(hooks.forceStart);
    Run(hooks.setKeeperVisibleByMode);
    Run(hooks.disableGoalTargetPaths);
    Run(hooks.startBonusBoardTimedMode);
    ChangeToCameraMain();
    activeUIOnly(eUI::_MinigameUI);
    Run(hooks.setVisibleBonusMissionPanelUI);
}

void csUIControl::_On_DirectBonusMode() {
    ChangeToCameraMain();
    PrevSelectBonusMode();
}

// Selects level 0 first, so the bonus game does not depend on a stage chosen earlier.
void csUIControl::_On_EditorModeDirectBonusMode() {
    if (hooks.setCurrentMissionSetting) hooks.setCurrentMissionSetting(0);
    _On_DirectBonusMode();
}

// The same value is shown on the result panel and booked as gold, so a caller should pass it once
// per finished game.
void csUIControl::selectPlayMinigameResult(int p_lastval) {
    activeUIOnly(eUI::_PlayingMinigameResult);
    if (hooks.setVisibleBonusMissionResultPanelCom) hooks.setVisibleBonusMissionResultPanelCom(p_lastval);
    if (hooks.addNSubGold) hooks.addNSubGold(p_lastval, true);
}

void csUIControl::DealayBeginCall() {
    activeUIOnly(eUI::_MissionBegin);
}

// Gives an empty string when the hook is unset.
std::string csUIControl::GetCurrentMissionCommentString() const {
    return hooks.currentMissionOutString ? hooks.currentMissionOutString() : std::string();
}
