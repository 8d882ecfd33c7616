/*
 * Walks csUIControl through the screen changes of the game: title, lobby, stage, pause, failure,
 * retry and the bonus game. The test fixture replaces the control's hooks with stubs that either
 * answer from its fields or write a word to its log, so a test sets the fields, calls a select or
 * click method and compares the log with the panels. Panels are compared as a Slots string with
 * one character per slot: 1 for shown, 0 for hidden, a dash for an empty slot. Delayed steps and
 * tweens advance only while the test runs frames.
 */
#include "UiFrameworkScene.h"

#include "ui/csUIControlValues.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using uiframe::Scene;

// Index:                 0123456789012345678
constexpr const char* kNone = "00000000000000--000";

struct Flow : Scene {
    std::string log;
    int mode = ui_values::kModeMission;
    int missionMode = ui_values::kMissionArcade;
    // Stage 4 with lastMax also 4 counts as already started, so by default a retry goes straight
    // ahead. A test lowers lastMax and gold to get the question about the shop.
    int level = 4;
    int gold = 5000;
    int lastMax = 4;
    // Holds the action passed to runStartSignal until the test calls it, so that the panels can be
    // checked while the signal is still up.
    std::function<void()> startSignal;

    Flow() {
        auto& h = ui->hooks;
        // Makes a hook that logs one word and a space. The word is copied into the hook because
        // the parameter is gone once note returns; this is captured too, so a Flow must stay where
        // it was built.
        auto note = [this](std::string s) { return [this, s] { log += s + " "; }; };
        h.currentMode = [this] { return mode; };
        h.currentMissionGameModeType = [this] { return missionMode; };
        h.curLevelIndex = [this] { return level; };
        // Writes the level back as well as logging it, so a later curLevelIndex call sees the
        // stage that was just set.
        h.setCurrentMissionSetting = [this](int i) {
            level = i;
            log += "mission" + std::to_string(i) + " ";
        };
        h.setMode = [this](int m) { mode = m; };
        h.lastMaxStageIndex = [this] { return lastMax; };
        h.playerGold = [this] { return gold; };
        h.forceStart = note("kick-off");
        h.showBanner = note("banner+");
        h.hideBanner = note("banner-");
        h.setVisibleBeginPanelUICom = note("begin");
        h.setVisiblePausePanelUICom = note("pause");
        h.setVisibleMissionFailPanelCom = note("fail");
        h.setVisibleExtraPanelUICom = note("offer");
        h.setStartClearAni = note("clear");
        h.setDirectUnRegistBackEventDisable = note("unregister");
        h.setVisibleGoldPanelUICom = note("shop");
        h.fadeToBlack = [this](float) { log += "fade "; };
        h.clearAnirectWindow = note("clearwin");
        h.setVisibleBonusMissionPanelUI = note("bonus");
        h.updateCheckDailyGiftUI = note("gift");
        h.isLastGiftData = [] { return true; };
        h.sendInGameBeginEvent = note("analytics");
        h.runStartSignal = [this](std::function<void()> action) { startSignal = std::move(action); };
    }
    // Runs the first frame and then empties the log, so that hook calls made while the scene
    // starts up do not count in a test.
    void Started() {
        engine.Frame(uiframe::kFrame);
        log.clear();
    }
};

TEST(ScreenFlow, TheTableHoldsNineteenSlotsWithTwoLeftEmpty) {
    Flow f;
    f.Started();
    for (int i = 0; i < csUIControl::kSlotCount; ++i) {
        SCOPED_TRACE(i);
        // Slots 14 and 15 are the empty ones, the two dashes in a Slots string.
        EXPECT_EQ(f.ui->SlotObject(static_cast<eUI>(i)), f.panels[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(f.ui->SlotObject(eUI::_None), nullptr);
    EXPECT_EQ(f.Slots(), kNone);
}

TEST(ScreenFlow, ShowAloneAddAndHide) {
    Flow f;
    f.Started();
    f.ui->activeUIAdd(eUI::_TopBarUI);
    f.ui->activeUIAdd(eUI::_PlayingUI);
    f.ui->activeUIAdd(eUI::BottomPanelUI);
    // The top bar is slot 1, the in-game panel 2 and the bottom panel 13. Adding leaves the others
    // on, while activeUIOnly below clears all three for slot 8.
    EXPECT_EQ(f.Slots(), "01100000000001--000");
    f.ui->activeUIOnly(eUI::_ScrollPage);
    EXPECT_EQ(f.Slots(), "00000000100000--000");
    f.ui->activeUIAdd(eUI::MultiPanelUI); // an empty slot is ignored
    f.ui->inactiveUI(eUI::MultiResultUI);
    f.ui->inactiveUI(eUI::_Pause); // already off: nothing
    EXPECT_EQ(f.Slots(), "00000000100000--000");
    f.ui->inactiveUI(eUI::_ScrollPage);
    EXPECT_EQ(f.Slots(), kNone);
}

TEST(ScreenFlow, TheLineBannerFollowsTheInGameAndResultPanels) {
    Flow f;
    f.Started();
    f.log.clear();
    f.ui->activeUIAdd(eUI::_PlayingUI);
    f.ui->activeUIAdd(eUI::_PlayingUI); // again, though already up
    f.ui->activeUIAdd(eUI::_MissionFail);
    f.ui->activeUIOnly(eUI::_MissionSuccess);
    f.ui->activeUIAdd(eUI::_Option);
    // Each add of the in-game panel asks for the banner, even when the panel is already up. The
    // fail and success panels each hide it, and the option panel does not touch it.
    EXPECT_EQ(f.log, "banner+ banner+ banner- banner- ");
}

TEST(ScreenFlow, WithTheTweenSwitchOnTheBeginPanelShrinksAwayWhileTheOthersGoAtOnce) {
    Flow f;
    f.ui->m_ISTweenAnimationUI = true;
    f.Started();
    f.ui->activeUIAdd(eUI::_TopBarUI);
    f.ui->activeUIAdd(eUI::_MissionBegin);
    f.Frames(0.3f);
    pf::SceneObject& begin = *f.panels[9];
    EXPECT_FLOAT_EQ(begin.GetTransform().LocalScale().x, 1.f);

    f.ui->activeUIOnly(eUI::_Pause);
    // Slot 5 is the pause panel and slot 9 the begin panel. The top bar, slot 1, is already off,
    // since only the begin panel waits for its shrink.
    EXPECT_EQ(f.Slots(), "00000100010000--000"); // the begin panel is still up, shrinking
    // A popping panel starts at half size and grows to 1.
    EXPECT_FLOAT_EQ(f.panels[5]->GetTransform().LocalScale().x, 0.5f);
    f.Frames(0.1f);
    EXPECT_LT(begin.GetTransform().LocalScale().x, 1.f);
    f.Frames(0.15f);
    EXPECT_EQ(f.Slots(), "00000100000000--000");
    EXPECT_FLOAT_EQ(f.panels[5]->GetTransform().LocalScale().x, 1.f);

    // A pop on a panel that is shrinking stops the shrink; its switch-off never comes.
    f.ui->inactiveUI(eUI::_Pause);
    f.Frames(0.1f);
    f.ui->activeUIAdd(eUI::_Pause);
    // Well past the 0.25 s in which the begin panel went off above, so a switch-off still pending
    // would have shown by now.
    f.Frames(0.5f);
    EXPECT_TRUE(f.panels[5]->ActiveSelf());
    EXPECT_FLOAT_EQ(f.panels[5]->GetTransform().LocalScale().x, 1.f);
}

TEST(ScreenFlow, TheRoadOfAStage) {
    Flow f;
    f.Started();
    f.log.clear();
    f.ui->selectSingleRoomInMission();
    // The begin panel over the in-game panel, ready under it.
    EXPECT_EQ(f.Slots(), "00100000010000--000");
    // The stage is made ready before the begin panel opens over it.
    EXPECT_NE(f.log.find("kick-off begin"), std::string::npos);

    f.ui->selectPlayingMission_clickPlay();
    EXPECT_EQ(f.Slots(), "00100010000000--000"); // start signal, in-game panel added again
    ASSERT_TRUE(f.startSignal);
    f.startSignal();
    // The signal's action takes slot 6 away and leaves the in-game panel alone.
    EXPECT_EQ(f.Slots(), "00100000000000--000");

    f.ui->selectBackFromPlaying();
    EXPECT_EQ(f.Slots(), "00000100000000--000");
    EXPECT_FALSE(f.ui->m_ISShootEnable);
    f.ui->selectResume();
    EXPECT_EQ(f.Slots(), "00100000000000--000");
    EXPECT_TRUE(f.ui->m_ISShootEnable);

    f.ui->selectMissionFail(false); // the continue offer stands alone
    EXPECT_EQ(f.Slots(), "00000000000010--000");
    EXPECT_FALSE(f.ui->m_ISShootEnable);
    // Accepting the offer returns to play: slot 12 gives way to the in-game panel and shooting is
    // allowed again.
    f.ui->SetExtraResultType(true);
    EXPECT_EQ(f.Slots(), "00100000000000--000");
    EXPECT_TRUE(f.ui->m_ISShootEnable);

    f.log.clear();
    f.ui->selectMissionFail(true); // added over play
    EXPECT_EQ(f.Slots(), "00100000001000--000");
    // The back-key handler is unregistered before the fail panel is set up.
    EXPECT_EQ(f.log, "unregister banner- fail ");
    // With this switch off the fail panel, slot 10, replaces the in-game panel instead of lying
    // over it.
    f.ui->m_ISAddtiveUI = false;
    f.ui->selectMissionFail(true);
    EXPECT_EQ(f.Slots(), "00000000001000--000");

    f.log.clear();
    f.ui->selectMissionResult();
    EXPECT_EQ(f.log, "clear ");
}

TEST(ScreenFlow, AStageOutsideTheTableChangesNoPanel) {
    Flow f;
    f.Started();
    // No stage has this index, so neither the stage menu nor direct play may open anything.
    f.level = 1000;
    f.ui->selectMissioinMenu();
    f.ui->DirectSelectPlay();
    EXPECT_EQ(f.Slots(), kNone);
}

TEST(ScreenFlow, RetryStartsTheStageOneSecondAfterTheFadeAndOnlyOnce) {
    Flow f;
    f.Started();
    f.ui->_On_RetryMissionMode();
    f.ui->_On_RetryMissionMode(); // a second press replaces the pending start
    EXPECT_EQ(f.log, "fade clearwin fade ");
    f.log.clear();
    f.Frames(0.9f);
    EXPECT_EQ(f.log, "");
    // This makes 1.1 s since the presses, past the one-second delay; at 0.9 s nothing had started
    // yet.
    f.Frames(0.2f);
    EXPECT_EQ(f.log, "mission4 kick-off begin banner+ clearwin ");
    f.Frames(2.f);
    // The first and last places of the word agree, so it was logged once. A pending start left
    // over from the first press would have added a second one.
    EXPECT_EQ(f.log.find("kick-off"), f.log.rfind("kick-off"));
}

TEST(ScreenFlow, RetryOfANewStageWithoutGoldAsksForTheShop) {
    for (DialogResult answer : {DialogResult::OK, DialogResult::Cancel}) {
        Flow f;
        f.Started();
        f.lastMax = 3; // stage 4 was never started
        f.gold = 10;
        f.ui->_On_RetryMissionMode();
        ASSERT_EQ(f.modal->m_DefaultModalBox.size(), 1u);
        // The fade must not begin while the question is still open.
        EXPECT_EQ(f.log.find("fade"), std::string::npos);
        f.Click(answer == DialogResult::OK ? "DefaultFirst" : "DefaultSecond");
        if (answer == DialogResult::OK) {
            EXPECT_NE(f.log.find("shop"), std::string::npos);
            EXPECT_TRUE(f.panels[16]->ActiveSelf());
        } else {
            EXPECT_EQ(f.Slots(), "01000000100001--000"); // home
        }
    }
}

TEST(ScreenFlow, LeavingTheBonusGameAsksFirst) {
    for (bool leave : {true, false}) {
        Flow f;
        f.Started();
        f.mode = ui_values::kModeBonus;
        f.ui->activeUIOnly(eUI::_PlayingUI);
        // In this mode the call opens a question instead of the pause panel. OK leads home to
        // slots 1, 8 and 13, and Cancel leaves the in-game panel as it was.
        f.ui->selectBackFromPlaying();
        ASSERT_EQ(f.modal->m_DefaultModalBox.size(), 1u);
        f.Click(leave ? "DefaultFirst" : "DefaultSecond");
        EXPECT_EQ(f.Slots(), leave ? "01000000100001--000" : "00100000000000--000");
    }
}

TEST(ScreenFlow, TheStartButtonOpensTheLobbyInSteps) {
    Flow f;
    f.Started();
    f.ui->OnClickStartBtn();
    EXPECT_FALSE(f.titlePanel->ActiveSelf());
    EXPECT_EQ(f.Slots(), "10000000100000--000");
    f.Frames(0.25f);
    // The first delayed step has swapped slot 0 for the two bars, slots 1 and 13.
    EXPECT_EQ(f.Slots(), "01000000100001--000");
    f.ui->OnClickStartBtn(); // locked until the 1 s step
    f.Frames(0.3f);
    // One gift entry after two presses: the second press did not start another run of the steps.
    EXPECT_EQ(f.log, "gift ");
    f.Frames(0.5f);
    EXPECT_EQ(f.log, "gift analytics ");
    // By now 0.25 + 0.3 + 0.5 = 1.05 s have passed, so the last step has run and released the lock
    // on the button.
    EXPECT_FALSE(f.ui->isstratbtnClick);
    EXPECT_FALSE(f.ui->Isfirstopen);
}

TEST(ScreenFlow, LeavingTheLobbyBeforeItsStepsRunCancelsThem) {
    Flow f;
    f.Started();
    f.ui->OnClickStartBtn();
    f.Frames(0.1f);
    f.ui->OnClickBackTitle();
    EXPECT_TRUE(f.titlePanel->ActiveSelf());
    // Longer than the whole sequence, so a step that was not cancelled would have run by now.
    f.Frames(2.f);
    // No bars over the title, no gift panel, no lobby event.
    EXPECT_EQ(f.Slots(), "10000000000000--000");
    EXPECT_EQ(f.log, "");
    // And the start button works again.
    f.ui->OnClickStartBtn();
    // The steps are timed anew from this press, so 1.1 s covers all of them.
    f.Frames(1.1f);
    EXPECT_EQ(f.Slots(), "01000000100001--000");
    EXPECT_EQ(f.log, "gift analytics ");
}

TEST(ScreenFlow, GoingToTheBackgroundDuringPlayPauses) {
    Flow f;
    f.Started();
    f.ui->activeUIOnly(eUI::_PlayingUI);
    f.engine.SetAppPaused(true);
    EXPECT_EQ(f.engine.Clock().TimeScale(), 0.f);
    EXPECT_EQ(f.Slots(), "00000100000000--000");

    // While an interstitial was asked for, only the sound goes, and on return
    // the advert's completion step runs.
    Flow g;
    g.Started();
    int completed = 0;
    g.ui->hooks.playCallbackInterstisial = [&] { ++completed; };
    g.ui->activeUIOnly(eUI::_PlayingUI);
    g.ui->CheckIsShowAd = true;
    g.engine.SetAppPaused(true);
    EXPECT_EQ(g.engine.Clock().TimeScale(), 1.f);
    EXPECT_EQ(g.Slots(), "00100000000000--000");
    // Set to 0 by the test, so that the 1 found after the return can come only from the resume
    // path.
    g.engine.Clock().SetTimeScale(0.f);
    g.engine.SetAppPaused(false);
    EXPECT_EQ(g.engine.Clock().TimeScale(), 1.f);
    // The flag covers one trip to the background; if it stayed set, the next trip during play
    // would not pause the game.
    EXPECT_FALSE(g.ui->CheckIsShowAd);
    EXPECT_EQ(completed, 1);
}

} // namespace
