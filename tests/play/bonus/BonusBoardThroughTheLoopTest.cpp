// The bonus mini-game through the real frame loop: the board set up by the
// screen flow, a kick into the goal turning the panel the ball passes over.
#include "data/mission/MissionCsvText.h"
#include "play/road/RoadWorld.h"

#include "platform/math/Quaternion.h"
#include "play/csTargetBonus.h"
#include "play/csTargetShoot.h"
#include "play/eMode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace road_test;
using namespace mission_test;

namespace {

std::string Stages() {
    Cells c{{"ModeGame", "bonus"},
            {"ModeTargetPersent", "0"},
            {"ModeBonusPersent", "0"},
            {"PostNWallSide", "none"}};
    return Csv({ValidRow(0, c), ValidRow(1, c)});
}

float AngleToFaceUp(const pf::SceneObject& panel) {
    return pf::Angle(panel.GetTransform().LocalRotation(), pf::Quaternion::Identity());
}

struct KickCase {
    pf::Vector2 swipe; // bottom row right of centre, left bottom, middle row, right bottom
};

class BonusBoardKick : public ::testing::TestWithParam<KickCase> {};

TEST_P(BonusBoardKick, TurnsThePanelTheBallPassesOver) {
    RoadWorld w(Stages());
    // After a stage (the hub starts in the bonus mode, which shows no board),
    // the bonus offer's start: the board set up, then play.
    w.match.ring->changeMode(eMode::Mission);
    w.ui->_On_EditorModeDirectBonusMode();
    w.ui->selectPlayingMission_inGameUI();
    w.Run(0.5f);
    csTargetBonus& board = *w.match.board;
    ASSERT_EQ(w.hub().Mode, eMode::Bonus);
    ASSERT_TRUE(board.Object().ActiveInHierarchy());
    ASSERT_EQ(board.m_BonusModeType, E_BonusModeType::MachingTime);
    ASSERT_FALSE(board.timeEnd);
    for (int i = 0; i < csTargetBonus::kPanelCount; ++i) {
        const pf::SceneObject& panel = *board.Panel[static_cast<std::size_t>(i)];
        EXPECT_NEAR(AngleToFaceUp(panel), 180.f, 0.01f) << "panel " << i << " face down";
        EXPECT_EQ(board.Paneltxt[static_cast<std::size_t>(i)]->Text(), std::to_string(board.PanelValue(i)));
    }

    const std::optional<Finish> f = w.Kick(GetParam().swipe);
    ASSERT_TRUE(f && f->goal);
    EXPECT_EQ(f->area, Area::Normal);
    const int hit =
        csTargetBonus::PanelAt(w.match.judge->getCurrent(), board.Left, board.Right, board.Bottom, board.Top);
    w.Run(1.f);
    for (int i = 0; i < csTargetBonus::kPanelCount; ++i) {
        const pf::SceneObject& panel = *board.Panel[static_cast<std::size_t>(i)];
        EXPECT_EQ(board.PanelOn[static_cast<std::size_t>(i)], i == hit) << i;
        EXPECT_NEAR(AngleToFaceUp(panel), i == hit ? 0.f : 180.f, 0.01f) << "panel " << i;
    }
    EXPECT_EQ(board.m_MachingTargetOutGoldVal, board.PanelValue(hit));
    EXPECT_EQ(board.m_LastTargetVal, board.PanelValue(hit));
    EXPECT_EQ(board.Targeted, 1);
    // The bonus game scores nothing through the hub, and the ball hides after the hit.
    EXPECT_EQ(w.Result(eMisCSV::Score), 0);
}

INSTANTIATE_TEST_SUITE_P(Bonus, BonusBoardKick,
                         ::testing::Values(KickCase{{0.f, 1100.f}}, KickCase{{-300.f, 1100.f}},
                                           KickCase{{200.f, 1200.f}}, KickCase{{-200.f, 1300.f}},
                                           KickCase{{250.f, 900.f}}));

TEST(BonusBoardThroughTheLoop, ThePrizeGoesToTheResultScreenOnceWhenTheClockRunsOut) {
    RoadWorld w(Stages());
    std::vector<int> prizes;
    w.ui->hooks.setVisibleBonusMissionResultPanelCom = [&](int prize) { prizes.push_back(prize); };
    w.match.ring->changeMode(eMode::Mission);
    w.ui->_On_EditorModeDirectBonusMode();
    w.ui->selectPlayingMission_inGameUI();
    csTargetBonus& board = *w.match.board;
    // A frame with the in-game panel's clock step (on that frame's time).
    auto frame = [&] {
        w.engine.Frame(kFrame);
        if (board.BonusModeType() == E_BonusModeType::MachingTime) board.BonusTimeUpdate();
    };
    const std::optional<Finish> f = w.Kick({0.f, 1100.f});
    ASSERT_TRUE(f && f->goal);
    const int prize = board.m_MachingTargetOutGoldVal;
    ASSERT_GT(prize, 0);
    // A pause holds the clock.
    const float left = board.GetCurrTime();
    w.engine.Clock().SetTimeScale(0.f);
    for (int i = 0; i < 90; ++i)
        frame();
    EXPECT_EQ(board.GetCurrTime(), left);
    w.engine.Clock().SetTimeScale(1.f);
    int frames = 0;
    while (prizes.empty() && frames < 16 * 45) {
        frame();
        ++frames;
    }
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_EQ(prizes[0], prize);
    EXPECT_TRUE(board.timeEnd);
    EXPECT_EQ(board.GetCurrTime(), 0.f);
    for (int i = 0; i < 90; ++i)
        frame();
    EXPECT_EQ(prizes.size(), 1u);
}

} // namespace
