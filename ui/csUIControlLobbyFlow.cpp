// Title, lobby and home: the start button, the way back to the title, the way
// home from a stage with its interstitial, the panels opened over others and
// the lobby camera.
#include "ui/csUIControl.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Text.h"
#include "services/language/LanguageM.h"
#include "services/sound/NewSoundManager.h"
#include "ui/csUIControlValues.h"

using namespace ui_values;

// Opens the lobby through StartFunc. The first opening also asks for an interstitial, provided the
// advert service reports that it is ready.
void csUIControl::OnClickStartBtn() {
    // Presses are ignored until the lobby steps have finished or been cancelled, so one press
    // queues one set of steps.
    if (isstratbtnClick) return;
    isstratbtnClick = true;
    if (NewSoundManager* sound = NewSoundManager::share.Get())
        sound->OnClick_ButtonType(E_ButtonSoundType::OKBTN);
    if (pf::SceneObject* title = Start_Panel.Get()) title->SetActive(false);
    if (Isfirstopen && hooks.isAdvertInit && hooks.isAdvertInit()) {
        CheckIsShowAd = true;
        // The lobby is set up and its steps are queued before the advert is requested, so the
        // advert opens over a lobby already under way.
        StartFunc(true);
        Run(hooks.showStartInterstitialAd);
    } else {
        StartFunc(false);
    }
}

// Shows the first panel at once, then lets three timed steps bring in the lobby. bflag
// additionally runs callMazeListInfinity straight away, without waiting for the steps.
void csUIControl::StartFunc(bool bflag) {
    selectFirstUIAbout();
    // Kept, so that leaving the lobby before they run cancels them.
    auto& tweens = GetEngine().Module<pf::TweenEngine>();
    // Ties the delayed calls to this component, since their lambdas capture this.
    const pf::TweenTarget self = pf::TweenTarget::Of(*this);
    // Earlier steps are killed before their handles are overwritten; otherwise they would go on
    // running with no handle left to cancel them.
    for (pf::TweenHandle& step : m_LobbySteps)
        step.Kill(false);
    m_LobbySteps[0] = tweens.DelayedCall(
        0.2f, [this] { deselectFirstUIAbout(); }, self);
    m_LobbySteps[1] = tweens.DelayedCall(
        0.5f, [this] { Gift(); }, self);
    // The last step ends the opening. Isfirstopen is tested before it is cleared, so the connect
    // hook runs on the first opening. If the player leaves before 1 second, the flag stays true
    // and the next start counts as the first again.
    m_LobbySteps[2] = tweens.DelayedCall(
        1.f,
        [this] {
            Run(hooks.sendInGameBeginEvent);
            if (Isfirstopen) Run(hooks.initSetConnectGooglePlay);
            Isfirstopen = false;
            isstratbtnClick = false;
            Run(hooks.resetNotice);
        },
        self);
    if (bflag) Run(hooks.callMazeListInfinity);
}

// Kills whatever is left of the lobby opening. Going back 0.3 seconds after the start, for
// instance, finds the 0.5 and 1 second steps still waiting and cancels both.
void csUIControl::CancelLobbySteps() {
    bool pending = false;
    for (pf::TweenHandle& step : m_LobbySteps) {
        // The state has to be read before the kill, which would end the activity being asked
        // about.
        pending = pending || step.IsActive();
        step.Kill(false);
    }
    // The unlock of the start button was one of them.
    if (pending) isstratbtnClick = false;
}

// The steps are cancelled first; a late one would otherwise bring the top bar and bottom panel
// back over the title or start the menu music there.
void csUIControl::OnClickBackTitle() {
    CancelLobbySteps();
    if (pf::Text* label = Startbtnlabel.Get()) label->SetText(LanguageM::GetTextValue("게임시작"));
    inactiveUI(eUI::_TopBarUI);
    inactiveUI(eUI::BottomPanelUI);
    inactiveUI(eUI::_ScrollPage);
    if (pf::SceneObject* title = Start_Panel.Get()) title->SetActive(true);
    if (NewSoundManager* sound = NewSoundManager::share.Get()) sound->SetStopCurrentBackGroundSound();
}

void csUIControl::init() {
    selectFirstUIAbout();
}

// Takes one of two ways: the daily gift check or the menu music. With no isLastGiftData hook, the
// music plays.
void csUIControl::Gift() {
    if (hooks.isLastGiftData && hooks.isLastGiftData())
        Run(hooks.updateCheckDailyGiftUI);
    else
        SetPlayBGMSound(E_BGMType::MainMenuBGM, false);
}

void csUIControl::InitOpenGiftPanelUICom() {
    Run(hooks.updateCheckDailyGiftUI);
}

void csUIControl::selectFirstUIAbout() {
    activeUIOnly(eUI::_FirstUI);
    activeUIAdd(eUI::_ScrollPage);
    Run(hooks.setVisibleScrollpagePanelUI);
}

// Second half of selectFirstUIAbout: the first panel gives way to the bars, while the scroll page
// that was added earlier stays.
void csUIControl::deselectFirstUIAbout() {
    inactiveUI(eUI::_FirstUI);
    activeUIAdd(eUI::_TopBarUI);
    activeUIAdd(eUI::BottomPanelUI);
    OffMainCamera();
}

void csUIControl::_On_HomeMainUI() {
    selectFirstUI();
}

// Starts the way home. The count is raised and m_IsHome is set before the advert step, because
// that step reads both.
void csUIControl::selectFirstUI() {
    Run(hooks.addHomeMoveCount);
    m_IsHome = true;
    CheckIsShowAd = true;
    SetShowBackMainUIShowFullADV();
}

// Requests the interstitial when the home count is above zero. GoHome then follows from
// SetGooglaADMobCallbackEvent; with a count of 0 or no advert hook, it is called here directly.
void csUIControl::SetShowBackMainUIShowFullADV() {
    const int count = hooks.homeMoveCount ? hooks.homeMoveCount() : 1;
    const bool requested = count > 0 && hooks.showInterstitialAd;
    if (requested) hooks.showInterstitialAd();
    // The counters are reset after the count was read into a local, so the reset cannot change the
    // decision already made.
    Run(hooks.resetHomeMoveCount);
    Run(hooks.resetInGameCount);
    // Without an advert service nothing would run the completion step; it
    // runs at once, as it does when no advert is loaded.
    if (!requested && m_IsHome) GoHome();
}

void csUIControl::SetShowStageShowFullADV() {
    Run(hooks.showInterstitialAd);
    Run(hooks.resetInGameCount);
}

// Completion step of the advert on the way home. The flag is ignored, so either outcome leads to
// the lobby.
void csUIControl::SetGooglaADMobCallbackEvent(bool) {
    GoHome();
}

// Clears the state of play, returns to mission mode and rebuilds the lobby slots. The scroll page
// goes first because it is shown alone; the two bars are then added beside it.
void csUIControl::GoHome() {
    m_IsHome = false;
    Run(hooks.resetPlayingPanelForHome);
    Run(hooks.clearPlayStateForHome);
    // Has to be cleared here, or the next single stage would take the multiplayer branch in
    // selectMissioinMenu and show no begin panel.
    m_ISMultiGameStart = false;
    if (hooks.setRoomCamera) hooks.setRoomCamera(kCamBegin);
    if (hooks.setMode) hooks.setMode(kModeMission);
    activeUIOnly(eUI::_ScrollPage);
    activeUIAdd(eUI::_TopBarUI);
    activeUIAdd(eUI::BottomPanelUI);
    SetPlayBGMSound(E_BGMType::MainMenuBGM, false);
    Run(hooks.setVisibleScrollpagePanelUI);
    OffMainCamera();
}

// The two gold panels exclude each other: in additive mode the other one is hidden first, and
// otherwise showing this one alone does that.
void csUIControl::SetChnageBuyGoldPanel() {
    if (m_ISAddtiveUI) {
        inactiveUI(eUI::FreeGoldPanelUI);
        activeUIAdd(eUI::BuyGoldPanelUI);
    } else {
        activeUIOnly(eUI::BuyGoldPanelUI);
    }
    Run(hooks.setVisibleGoldPanelUICom);
}

void csUIControl::SetChangeFreeGoldPanel() {
    if (m_ISAddtiveUI) {
        inactiveUI(eUI::BuyGoldPanelUI);
        activeUIAdd(eUI::FreeGoldPanelUI);
    } else {
        activeUIOnly(eUI::FreeGoldPanelUI);
    }
    Run(hooks.setVisibleFreePanelUICom);
}

void csUIControl::SetChangeQuitPanel() {
    activeUIOnly(eUI::QuitPanelUI);
    Run(hooks.setVisibleQuitPanelUICom);
}

void csUIControl::selectOption() {
    activeUIAdd(eUI::_Option);
    Run(hooks.setVisibleOptionSettingDatas);
}

void csUIControl::OnDirectVisibleHelperPanel() {
    activeUIAdd(eUI::_Option);
    Run(hooks.setDirectVisibleHelper);
}

void csUIControl::movetoRoomCam() {
    if (hooks.moveLobbyCamera) hooks.moveLobbyCamera(kCamRoom);
    BackStore();
}

// Applies the current skins again once the camera is sent back to the room.
void csUIControl::BackStore() {
    if (hooks.moveLobbyCamera) hooks.moveLobbyCamera(kCamRoom);
    activeUIAdd(eUI::_TopBarUI);
    SetCurrentMemberNBallSkinChange();
}

void csUIControl::movetoPlayerCam() {
    if (hooks.moveLobbyCamera) hooks.moveLobbyCamera(kCamPlayer);
}

void csUIControl::SetMemberSelectNStore() {
    movetoPlayerCam();
}

void csUIControl::movetoBallCam() {
    if (hooks.moveLobbyCamera) hooks.moveLobbyCamera(kCamBall);
    SetBallSelectNStore();
}

void csUIControl::SetBallSelectNStore() {
    if (hooks.moveLobbyCamera) hooks.moveLobbyCamera(kCamBall);
}

void csUIControl::movetoStadiumCam() {
    if (hooks.moveLobbyCamera) hooks.moveLobbyCamera(kCamStadium);
}

void csUIControl::selectSingleRoom() {
    if (hooks.changeTargetMode) hooks.changeTargetMode(kModeShoot);
    OffMainCamera();
    activeUIAdd(eUI::_TopBarUI);
}

void csUIControl::selectArcade() {
    if (hooks.changeTargetMode) hooks.changeTargetMode(kModeArcade);
    OffMainCamera();
    activeUIAdd(eUI::_TopBarUI);
    SetCurrentMemberNBallSkinChange();
}

void csUIControl::selectTimeAttack() {
    if (hooks.changeTargetMode) hooks.changeTargetMode(kModeTimeAttack);
    OffMainCamera();
    activeUIAdd(eUI::_TopBarUI);
    SetCurrentMemberNBallSkinChange();
}

void csUIControl::selecNotMiss() {
    if (hooks.changeTargetMode) hooks.changeTargetMode(kModeNotMiss);
    OffMainCamera();
    activeUIAdd(eUI::_TopBarUI);
    SetCurrentMemberNBallSkinChange();
}

// Enters play without the begin panel. The flag must be set before selectMissioinMenu, which reads
// it to choose the multiplayer branch.
void csUIControl::SetMultiPlayGame() {
    m_ISMultiGameStart = true;
    Run(hooks.setMultiMissionSetting);
    ChangeToCameraMain();
    SetChangeInitGoalKepper();
    Run(hooks.forceStart);
    Run(hooks.setKeeperVisibleByMode);
    selectMissioinMenu();
}

// OK goes on to the sign-in; any other answer goes home and then clears the multiplayer attempt.
void csUIControl::ResMessageBoxMultiResult(DialogResult p_result) {
    if (p_result == DialogResult::OK) {
        Run(hooks.startMultiSignIn);
        return;
    }
    GoHome();
    Run(hooks.clearTryMulti);
}
