// The bonus board's rules: which panel a goal turns, the value placement,
// the prize and the 15-second clock.
#include "play/bonus/BonusBoardGame.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>

namespace {

const pf::Vector3 kLeft{-4.f, 0.f, 0.f}, kRight{4.f, 0.f, 0.f}, kBottom{0.f, 0.f, 0.f}, kTop{0.f, 1.f, 0.f};

TEST(BonusBoardGameTest, PanelUnderTheBallByColumnAndRow) {
    struct Case {
        pf::Vector3 ball;
        int panel;
    };
    const Case cases[] = {
        {{-4.f, 0.f, 0.f}, 0},                               // left bottom
        {{-2.01f, 0.1f, 0.f}, 0},                            // just left of u = 0.25
        {{-2.f, 0.1f, 0.f}, 1},                              // u = 0.25 exactly: column 1
        {{0.f, 0.1f, 0.f}, 2},                               // u = 0.5: column 2
        {{2.f, 0.1f, 0.f}, 3},                               // u = 0.75: column 3
        {{-3.f, 0.333f, 0.f}, 4},                            // v = 0.333 exactly: the middle row
        {{-3.f, 0.3329f, 0.f}, 0}, {{-3.f, 0.666f, 0.f}, 8}, // v = 0.666: the top row
        {{-9.f, 0.5f, 0.f}, 4},                              // left of the left point: the outer column
        {{9.f, 5.f, 0.f}, 11},                               // right of the right point and above the top
        {{1.f, -1.f, 0.f}, 2},                               // below the ground
    };
    for (const Case& c : cases)
        EXPECT_EQ(BonusBoardGame::PanelAt(c.ball, kLeft, kRight, kBottom, kTop), c.panel)
            << c.ball.x << ", " << c.ball.y;
}

int BoardTotal(const BonusBoardGame& g) {
    int sum = 0;
    for (int i = 0; i < BonusBoardGame::kPanelCount; ++i)
        sum += g.PanelValue(i);
    return sum;
}

TEST(BonusBoardGameTest, PlacementFollowsTheTwoShufflesButForOneRandomPanel) {
    pf::Random random(21);
    for (std::int64_t ticks : {0LL, 1LL, 638'000'000'000'000'000LL, 0x1'FFFF'FFFFLL}) {
        BonusBoardGame g;
        g.SetTimedGame(ticks, random);
        // Every entry assigned, in range; the total is 3,600 with one value displaced.
        std::map<int, int> counts;
        for (int index : g.PanelPointIndex) {
            ASSERT_GE(index, 0);
            ASSERT_LT(index, 6);
            ++counts[index];
        }
        const int total = BoardTotal(g);
        EXPECT_GE(total, 3200);
        EXPECT_LE(total, 4000);
        EXPECT_EQ(total % 100, 0);
        // The same clock gives the same list; only the random panel may differ.
        BonusBoardGame again;
        pf::Random other(99);
        again.SetTimedGame(ticks, other);
        int differing = 0;
        for (int i = 0; i < BonusBoardGame::kPanelCount; ++i)
            differing += g.PanelPointIndex[static_cast<std::size_t>(i)] !=
                         again.PanelPointIndex[static_cast<std::size_t>(i)];
        EXPECT_LE(differing, 1);
    }
}

TEST(BonusBoardGameTest, TurningEveryPanelEarlyDoesNotEndTheGame) {
    pf::Random random(4);
    BonusBoardGame g;
    g.SetTimedGame(12345, random);
    const int total = BoardTotal(g);
    int gained = 0;
    for (int i = 0; i < BonusBoardGame::kPanelCount; ++i) {
        gained += g.TurnPanel(i);
        EXPECT_FALSE(g.EndNow().has_value()) << "ended at panel " << i;
    }
    EXPECT_EQ(gained, total);
    EXPECT_EQ(g.Targeted, 12);
    // A turned panel gives nothing again.
    EXPECT_EQ(g.TurnPanel(3), 0);
    EXPECT_EQ(g.m_LastTargetVal, 0);
    EXPECT_EQ(g.m_MachingTargetOutGoldVal, total);

    // The clock runs the full 15 s; the prize is handed over once at 0.
    int dueAt = -1;
    for (int frame = 0; frame < 45 * 16; ++frame) {
        if (g.ClockStep(1.f / 45.f)) {
            dueAt = frame;
            break;
        }
    }
    EXPECT_NEAR(dueAt, 15 * 45 - 1, 1);
    EXPECT_EQ(g.timer, 0.f);
    EXPECT_EQ(g.EndNow(), total);
    EXPECT_FALSE(g.EndNow().has_value());
    EXPECT_FALSE(g.ClockStep(1.f));
}

TEST(BonusBoardGameTest, NoGoalGivesTheFailPrizeAndALateGoalChangesNothingHandedOver) {
    pf::Random random(8);
    BonusBoardGame g;
    g.SetTimedGame(77, random);
    g.ClockStep(15.f);
    EXPECT_EQ(g.EndNow(), 0);

    BonusBoardGame h;
    h.m_OneMachingFailGoldVal = 250;
    h.SetTimedGame(77, random);
    h.ClockStep(20.f);
    EXPECT_EQ(h.EndNow(), 250);
    // A goal judged after the end still turns its panel, but the prize was handed over.
    const int value = h.TurnPanel(0);
    EXPECT_GT(value, 0);
    EXPECT_TRUE(h.PanelOn[0]);
    EXPECT_FALSE(h.EndNow().has_value());
}

TEST(BonusBoardGameTest, ClockHoldsAtTimeScaleZeroAndAfterGoingHome) {
    pf::Random random(2);
    BonusBoardGame g;
    g.SetTimedGame(5, random);
    for (int i = 0; i < 100; ++i)
        EXPECT_FALSE(g.ClockStep(0.f));
    EXPECT_EQ(g.timer, 15.f);
    g.timeEnd = true; // going home
    EXPECT_FALSE(g.ClockStep(20.f));
    EXPECT_EQ(g.timer, 15.f);
    EXPECT_FALSE(g.EndNow().has_value());
}

TEST(BonusBoardGameTest, ThreeBallVariantEndsAfterThreePanelsOrBalls) {
    pf::Random random(6);
    BonusBoardGame g;
    g.SetOneByGame(9, random);
    EXPECT_EQ(g.m_BonusModeType, E_BonusModeType::MachingOneBy);
    EXPECT_FALSE(g.EndNow().has_value());
    g.TurnPanel(0);
    g.TurnPanel(1);
    EXPECT_FALSE(g.EndNow().has_value());
    g.TurnPanel(2);
    EXPECT_EQ(g.EndNow(), g.PanelValue(0) + g.PanelValue(1) + g.PanelValue(2));
    const std::array<int, 6> one{50, 100, 150, 200, 300, 500};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(g.PanelValue(i),
                  one[static_cast<std::size_t>(g.PanelPointIndex[static_cast<std::size_t>(i)])]);
    EXPECT_EQ(g.OneTargetBallMaxCount(), 3);
}

} // namespace
