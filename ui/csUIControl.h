// The screen-flow controller of the main scene: the table of 19 panel slots
// and the three ways to switch them (show one alone, add one, hide one), each
// with the slot's banner rule and, while the pop-tween switch is on, its pop
// or shrink tween. It also carries the flows that walk the slots through a
// run (title, lobby, a stage, its result, home) and the flags play reads.
// Everything outside the interface framework is reached through `hooks`.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"
#include "services/sound/E_BGMType.h"
#include "ui/DialogResult.h"
#include "ui/UiFlowHooks.h"
#include "ui/eUI.h"

#include <array>
#include <functional>
#include <string>

namespace pf {
class SceneObject;
class Text;
class Transform;
} // namespace pf

class csMessagePanel;

// The methods call each other to move between slots, and the slot table, the flags and the two
// sets of delayed steps are shared by all the flows. A flow shows one slot alone first, then adds
// the slots that stand beside it, because showing one alone after an add would hide the added one
// again.
class csUIControl : public pf::Component {
public:
    // Equals eUI::_None (19), so the valid slot numbers are 0 to 18. A new panel needs both an eUI
    // value before _None and a larger count here.
    static constexpr int kSlotCount = 19;

    // --- scene links (panels of later screens are linked as their components) ---
    bool Isfirstopen = true;
    pf::Handle<pf::SceneObject> Start_Panel;
    pf::Handle<pf::Text> Startbtnlabel;
    pf::Handle<pf::Text> Trytry;
    pf::Handle<pf::SceneObject> _FirstUI;
    pf::Handle<pf::Component> _TopBarUI;
    pf::Handle<pf::Component> _PlayingUI;
    pf::Handle<pf::Component> _MinigameUI;
    pf::Handle<pf::Component> _PlayingMinigameResult;
    pf::Handle<pf::Component> _Pause;
    pf::Handle<pf::SceneObject> _3210;
    pf::Handle<pf::Component> _Option;
    pf::Handle<pf::Component> _ScrollPage;
    pf::Handle<pf::Component> _MissionBegin;
    pf::Handle<pf::Component> _MissionFail;
    pf::Handle<pf::SceneObject> _MissionSuccess;
    pf::Handle<pf::Component> _MissionSuccessCom;
    pf::Handle<pf::Component> ExtraPanelUICom;
    pf::Handle<pf::Component> BottomPanelUICom;
    pf::Handle<pf::Component> BuyGoldPanelUICom;
    pf::Handle<pf::Component> FreeGoldPanelUICom;
    pf::Handle<pf::Component> QuitPanelUICom;
    pf::Handle<pf::Component> cs321;
    pf::Handle<csMessagePanel> csMessage;
    std::function<void()> actYes;
    std::function<void()> actNo;
    // One object per eUI value, so the order of entries has to follow the enum: entry 9 belongs to
    // _MissionBegin, for example.
    std::array<pf::Handle<pf::SceneObject>, kSlotCount> allUI;
    bool runtex = false;
    // Blocks a second press of the start button while the lobby opens. The last step of StartFunc
    // clears it, or CancelLobbySteps does when that step is cancelled.
    bool isstratbtnClick = false;
    // True from selectFirstUI until GoHome. It lets SetShowBackMainUIShowFullADV finish the way
    // home itself when no advert was requested.
    bool m_IsHome = false;
    // While true, the gold panels and the fail panel open over what is showing; while false, they
    // replace it.
    bool m_ISAddtiveUI = true;
    bool m_ISTweenAnimationUI = false;
    bool IsClickScrollHelp = false;
    // The pending restart of a retried stage. It is kept so that stoptween can cancel it.
    pf::TweenHandle CallDelay;
    std::string m_MissionBuilderString, m_TempStringOut, m_TempOutstr;
    pf::Vector3 m_InitMinSize{0.5f, 0.5f, 0.5f};
    float m_DurationSec = 0.2f;
    pf::Ease m_EaseType = pf::Ease::InBounce;
    pf::Handle<pf::SceneObject> _MainCam;
    pf::Handle<pf::Component> CamRoomMov;
    pf::Handle<pf::Transform> WaitingRoomTransform;
    // Turned off by pause, the extra panel and its answer, and turned on again by resume, by
    // continuing, and on entry to bonus play.
    bool m_ISShootEnable = false;
    pf::Handle<pf::Component> DailyGiftPanelUICom;
    // Set by SetMultiPlayGame and cleared by GoHome. While it is set, selectMissioinMenu prepares
    // the multiplayer stage and does not show the begin panel.
    bool m_ISMultiGameStart = false;
    bool CheckIsShowAd = false;

    // The flows test a hook before calling it, so an unset one is skipped. Where a result is
    // needed a fallback stands in: 1 for homeMoveCount, 0 for missionFailGoldVal, 1000 for
    // continueMissionGold.
    UiFlowHooks hooks;

    // --- the slot table ---
    void activeUIOnly(eUI p_ui);
    void activeUIAdd(eUI p_ui);
    void inactiveUI(eUI p_ui);
    bool ShowTweenAniPanelUIUpdate(eUI p_ui);
    bool HideTweenAniPanelUIUpdate(eUI p_ui);
    pf::SceneObject* SlotObject(eUI p_ui) const;

    bool isActiveStartPanel() const;
    void ChangeToCameraMain();
    void OffMainCamera();
    void ChangeToCameraRoom();
    void SetPlayBGMSound(E_BGMType p_type, bool p_direct);
    void SetPlayDirectBGMSound(E_BGMType p_type, int p_soundtype);
    bool ISShootEnable() const { return m_ISShootEnable; }
    void SetShootEnable(bool p_flag) { m_ISShootEnable = p_flag; }
    bool ISMultiGameStart() const { return m_ISMultiGameStart; }
    bool AddMobLoad() const;

    // --- the yes/no message panel ---
    void Start_YesListenerButton();
    void Start_NoListenerButton();
    void clickYesButton();
    void clickNoButton();
    // Replaces the earlier yes action; there is one such action, not a list. The argument is taken
    // by value and moved in, so the caller's own copy is left alone.
    void SetBtnYesDelegate(std::function<void()> p_act) { actYes = std::move(p_act); }
    void SetBtnNoDelegate(std::function<void()> p_act) { actNo = std::move(p_act); }
    void Destroy_YesListenerButton();
    void Destroy_NoListenerButton();
    void defaultActNoSetting() {}
    void selectQuit();
    void selectResetChallenge();

    // --- title, lobby and home ---
    void OnClickStartBtn();
    void StartFunc(bool bflag);
    void OnClickBackTitle();
    void init();
    void Gift();
    void InitOpenGiftPanelUICom();
    void selectFirstUIAbout();
    void deselectFirstUIAbout();
    void _On_HomeMainUI();
    void selectFirstUI();
    void SetShowStageShowFullADV();
    void SetShowBackMainUIShowFullADV();
    void SetGooglaADMobCallbackEvent(bool p_flag);
    void GoHome();
    void SetChnageBuyGoldPanel();
    void SetChangeFreeGoldPanel();
    void SetChangeQuitPanel();
    void selectOption();
    void OnDirectVisibleHelperPanel();
    void movetoRoomCam();
    void BackStore();
    void movetoPlayerCam();
    void SetMemberSelectNStore();
    void movetoBallCam();
    void SetBallSelectNStore();
    void movetoStadiumCam();
    void selectSingleRoom();
    void selectArcade();
    void selectTimeAttack();
    void selecNotMiss();
    void SetMultiPlayGame();
    void ResMessageBoxMultiResult(DialogResult p_result);

    // --- the road of a stage ---
    void selectSingleRoomInMission();
    void SetCurrentMemberNBallSkinChange();
    void selectPlay();
    void selectSingleUI();
    void SetChangeInitGoalKepper();
    void selectMissioinMenu();
    void selectPlayingMission_clickPlay();
    void selectPlayingMission_inGameUI();
    void SelectPlayingBonusMode();
    void selectPlayingArcade();
    void selectPlayingTimeAttack();
    void selectPlayingNotMiss();
    void selectBackFromPlaying();
    void selectPause();
    void selectResume();
    void selectPlayingBonus();
    void selectMissionResult();
    void selectMissionFail(bool p_isdirectfail);
    void SetVisbleExtraPanelUI();
    void SetExtraResultType(bool p_flag);
    void SetExtraContinue();
    void BackExtraPanelUI() {}
    void _On_RetryMissionMode();
    void stoptween();
    void DelayStartMission();
    void selectNext_challenge();
    void DirectSelectPlay();
    void PrevSelectBonusMode();
    void _On_DirectBonusMode();
    void _On_EditorModeDirectBonusMode();
    void selectPlayMinigameResult(int p_lastval);
    void DealayBeginCall();
    void SetStageTxt() {}
    std::string GetCurrentMissionCommentString() const;

    void OnWake() override;
    void OnStart() override;
    void OnAppPause(bool paused) override;

private:
    void PopPanel(pf::SceneObject& panel);
    void ShrinkPanel(pf::SceneObject& panel);
    // With bonusFirst true, a Mode() of kModeBonus decides before MissionMode() is looked at; with
    // false, MissionMode() alone decides.
    void PrepareInGamePanel(bool bonusFirst);
    void CancelLobbySteps();
    // Compared with the kMode values, whereas MissionMode() is compared with the kMission values.
    // The two sets overlap in number, so they must not be mixed: 1 is kModeBonus in one and
    // kMissionArcade in the other.
    int Mode() const;
    int MissionMode() const;
    // Counts from zero: a stage exists while this is below RowCount().
    int LevelIndex() const;
    int RowCount() const;
    // Serves hooks that take no argument and whose result is not needed. Hooks with arguments or a
    // used result are tested at the place of the call.
    static void Run(const std::function<void()>& fn) {
        if (fn) fn();
    }

    // The steps StartFunc queues for 0.2, 0.5 and 1 second after the start button, in that order.
    std::array<pf::TweenHandle, 3> m_LobbySteps;
};
