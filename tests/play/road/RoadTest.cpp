// A stage played through the real frame loop and physics: a swipe kicks the
// ball, the judge decides goal or miss and its area, the hub counts, and the
// turn driver decides success, failure or the next turn.
#include "play/road/RoadWorld.h"

#include "play/AutoResetAfterShootFinish.h"
#include "play/RunAfter.h"
#include "screens/ScrollPagePanelUI_Com.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace road_test;
using namespace mission_test;

namespace {

// One stage, ball straight in front at 20 m, no ring, icon, wall or keeper.
std::string Stage(Cells changes = {}) {
    Cells c{{"BallMinX", "0"},         {"BallMaxX", "0"},          {"BallMinZ", "20"},
            {"BallMaxZ", "20"},        {"ModeTargetPersent", "0"}, {"ModeBonusPersent", "0"},
            {"PostNWallSide", "none"}, {"GoalCount", "5"}};
    for (auto& [k, v] : changes)
        c[k] = v;
    // The second, equal row gives stage 0 a successor, which a win can open.
    return Csv({ValidRow(0, c), ValidRow(1, c)});
}

// With the same y of 1100, an x of 300 still scores on the right, while 500 goes wide.
const pf::Vector2 kStraight{0.f, 1100.f};
const pf::Vector2 kWide{500.f, 1100.f};

} // namespace

struct AreaCase {
    pf::Vector2 swipe;
    Area area;
    int added; // base points of the area, factor 1 without a post
};

class StraightSwipes : public ::testing::TestWithParam<AreaCase> {};

// The default goal count of 5 keeps the stage open after this one goal. Nothing was scored before,
// so the same points must turn up in the score, the exact points, the last added score and the
// hub's high score.
TEST_P(StraightSwipes, ScoreAGoalThatTheHubCountsWithItsArea) {
    const AreaCase& c = GetParam();
    RoadWorld w(Stage());
    w.StartStage(0);
    const std::optional<Finish> f = w.Kick(c.swipe);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->goal);
    EXPECT_EQ(f->area, c.area);
    EXPECT_EQ(w.hub().shooted, 1);
    EXPECT_EQ(w.hub().shootedGoal, 1);
    EXPECT_EQ(w.hub().InARowGoalCount(), 1);
    EXPECT_EQ(w.Result(eMisCSV::ShootCount), 1);
    EXPECT_EQ(w.Result(eMisCSV::GoalCount), 1);
    EXPECT_EQ(w.Result(eMisCSV::Score), c.added);
    EXPECT_EQ(w.Result(eMisCSV::PointExactly), c.added);
    EXPECT_EQ(w.mis().GetCurrentMissionLastAddScore(), c.added);
    EXPECT_EQ(w.hub().MyHighScore, c.added);
}

// The sign of x picks the side and a larger y lifts the ball: at x 300, going from 1100 to 1450
// turns the right area into the right corner.
INSTANTIATE_TEST_SUITE_P(Road, StraightSwipes,
                         ::testing::Values(AreaCase{kStraight, Area::Normal, 10},
                                           AreaCase{{300.f, 1100.f}, Area::Right, 30},
                                           AreaCase{{-300.f, 1100.f}, Area::Left, 30},
                                           AreaCase{{-150.f, 1450.f}, Area::Top, 60},
                                           AreaCase{{300.f, 1450.f}, Area::CornerRight, 90}));

TEST(Road, AWideSwipeMissesOneSecondAfterPassingTheLineOutsideTheGoal) {
    RoadWorld w(Stage());
    w.StartStage(0);
    w.SwipeFromBall(kWide, 12);
    const float line = w.match.judge->getBottom().z;
    ASSERT_TRUE(w.RunUntil([&] { return w.match.pitch.ball->GetTransform().Position().z >= line; }, 5.f));
    // Taken on the first frame at or past the line, so it can lag the real crossing by up to a
    // frame; the bounds on the wait leave room for such frame steps.
    const float crossed = w.Now();
    ASSERT_TRUE(w.RunUntil([&] { return !w.finishes.empty(); }, 3.f));
    EXPECT_FALSE(w.finishes[0].goal);
    EXPECT_EQ(w.finishes[0].area, Area::None);
    // The count starts with the first frame past the line and must exceed 1 s.
    const float waited = w.finishes[0].time - crossed;
    EXPECT_GT(waited, 1.f - kFrame);
    EXPECT_LE(waited, 1.f + 2.f * kFrame);
    EXPECT_EQ(w.hub().shootedGoal, 0);
    EXPECT_EQ(w.Result(eMisCSV::ShootCount), 1);
    EXPECT_EQ(w.Result(eMisCSV::Score), 0);
}

// The state changes at the kick, but the continue offer comes only after the miss has been judged
// and a further 1.5 s have passed.
TEST(Road, TheLastArcadeShotMissingFailsTheStageAfterTheTurnDelay) {
    RoadWorld w(Stage({{"ShootCount", "1"}, {"GoalCount", "1"}}));
    w.StartStage(0);
    w.SwipeFromBall(kWide, 12);
    ASSERT_TRUE(w.RunUntil([&] { return w.shoot().IsShoot(); }, 2.f));
    EXPECT_EQ(w.State(), E_MissionStateType::DelayFail); // set at the kick: no shot left
    ASSERT_TRUE(w.RunUntil([&] { return !w.finishes.empty(); }, 5.f));
    ASSERT_TRUE(w.RunUntil([&] { return !w.continueOffers.empty(); }, 3.f));
    // The delay can end only on a frame, hence up to one frame more; the 1e-4 covers rounding in
    // the float times.
    const float delay = w.continueOffers[0] - w.finishes[0].time;
    EXPECT_GE(delay, 1.5f - 1e-4f);
    EXPECT_LT(delay, 1.5f + kFrame);
    EXPECT_TRUE(w.successes.empty());
    EXPECT_FALSE(w.ui->m_ISShootEnable);
    EXPECT_FALSE(w.shoot().IsShoot()); // the next turn was prepared before the offer
    w.Run(3.f);
    EXPECT_EQ(w.continueOffers.size(), 1u);
}

TEST(Road, AGoalThatCompletesTheGoalCountWinsTheStage) {
    RoadWorld w(Stage({{"GoalCount", "1"}}));
    w.StartStage(0);
    const std::optional<Finish> f = w.Kick(kStraight);
    ASSERT_TRUE(f && f->goal);
    // The next stage is still locked right after the goal and must be open once the success has
    // arrived, 1.5 s later.
    EXPECT_EQ(ScrollPagePanelUI_Com::GetMapIndexStat(1), eLv1Stat::Lock);
    ASSERT_TRUE(w.RunUntil([&] { return !w.successes.empty(); }, 3.f));
    const float delay = w.successes[0] - f->time;
    EXPECT_GE(delay, 1.5f - 1e-4f);
    EXPECT_LT(delay, 1.5f + kFrame);
    EXPECT_TRUE(w.continueOffers.empty());
    EXPECT_TRUE(w.shoot().IsShoot()); // no next turn after a won stage
    EXPECT_FALSE(w.ui->m_ISShootEnable);
    EXPECT_EQ(ScrollPagePanelUI_Com::GetMapIndexStat(1), eLv1Stat::Open);
    EXPECT_EQ(w.State(), E_MissionStateType::Playing); // the decision writes no state
}

TEST(Road, GoalsShortOfTheCountGoOnAndARunRaisesTheWeightOfTheThirdGoal) {
    RoadWorld w(Stage({{"GoalCount", "3"}}));
    w.StartStage(0);
    std::vector<int> added;
    for (int k = 0; k < 3; ++k) {
        w.Run(0.2f);
        ASSERT_FALSE(w.shoot().IsShoot()) << "turn " << k;
        const std::optional<Finish> f = w.Kick(kStraight);
        ASSERT_TRUE(f && f->goal) << "kick " << k;
        added.push_back(w.mis().GetCurrentMissionLastAddScore());
        // The third goal wins the stage and no further turn follows, so waiting here would time
        // out. The weight, read once the next turn is ready, is 1 after the first goal and 2 after
        // the second. That makes the third goal worth 10 * 2 = 20 and the score 10 + 10 + 20 = 40.
        if (k < 2) {
            ASSERT_TRUE(w.RunUntil([&] { return !w.shoot().IsShoot(); }, 2.f));
            EXPECT_EQ(w.panel->m_KickerWeightMultiVal, k == 0 ? 1 : 2);
        }
    }
    EXPECT_EQ(added, (std::vector<int>{10, 10, 20}));
    ASSERT_TRUE(w.RunUntil([&] { return !w.successes.empty(); }, 3.f));
    EXPECT_EQ(w.Result(eMisCSV::GoalCount), 3);
    EXPECT_EQ(w.Result(eMisCSV::Score), 40);
    EXPECT_TRUE(w.continueOffers.empty());
}

TEST(Road, ATurnPreparedDuringTheDelayDropsThePendingDecision) {
    RoadWorld w(Stage({{"ShootCount", "1"}, {"GoalCount", "1"}}));
    w.StartStage(0);
    ASSERT_TRUE(w.Kick(kWide));
    pf::SceneObject& driver = w.match.turns->Object();
    // The judged miss leaves one pending call on the turn driver's object, due after 1.5 s.
    // Preparing a turn 0.5 s into that delay has to cancel it, or a continue offer would break
    // into the new turn about 1 s later.
    EXPECT_EQ(RunAfter::PendingOf(driver), 1u);
    w.Run(0.5f);
    w.shoot().resetTest(); // a turn prepared meanwhile (the result panel, a stage change)
    EXPECT_EQ(RunAfter::PendingOf(driver), 0u);
    w.Run(3.f);
    EXPECT_TRUE(w.continueOffers.empty());
    EXPECT_TRUE(w.successes.empty());
    EXPECT_EQ(w.engine.FindObject("RunAfter", true), nullptr);
}

TEST(Road, TimeScaleZeroHoldsTheTurnDelay) {
    RoadWorld w(Stage({{"GoalCount", "1"}}));
    w.StartStage(0);
    const std::optional<Finish> f = w.Kick(kStraight);
    ASSERT_TRUE(f && f->goal);
    w.Run(0.5f);
    // Half a second of the delay is used up here. Real time then runs on for 5 s while game time
    // stands still, so about 1 s must be left when the scale returns to 1, and the delay measured
    // in game time is still 1.5 s.
    w.engine.Clock().SetTimeScale(0.f); // the pause panel
    const float realBefore = w.engine.Clock().RealTime();
    w.Run(5.f);
    EXPECT_GT(w.engine.Clock().RealTime() - realBefore, 4.9f);
    EXPECT_TRUE(w.successes.empty());
    w.engine.Clock().SetTimeScale(1.f);
    ASSERT_TRUE(w.RunUntil([&] { return !w.successes.empty(); }, 2.f));
    const float delay = w.successes[0] - f->time; // game time
    EXPECT_GE(delay, 1.5f - 1e-4f);
    EXPECT_LT(delay, 1.5f + kFrame);
}

// With goal count, score and exact points at zero there is nothing to reach, so the decision made
// on starting the stage wins it at once, without a kick or the 1.5 s delay.
TEST(Road, AStageWithoutAnyTargetIsWonByItsFirstDecision) {
    RoadWorld w(Stage({{"GoalCount", "0"}, {"Score", "0"}, {"PointExactly", "0"}}));
    w.StartStage(0);
    EXPECT_EQ(w.successes.size(), 1u);
}

TEST(Road, AStageWithATargetGoesOnAfterItsFirstDecision) {
    RoadWorld w(Stage());
    w.StartStage(0);
    EXPECT_TRUE(w.successes.empty());
    EXPECT_TRUE(w.continueOffers.empty());
    EXPECT_TRUE(w.ui->m_ISShootEnable);
    EXPECT_FALSE(w.shoot().IsShoot());
    const pf::Vector3 spot = w.match.pitch.ball->GetTransform().Position();
    EXPECT_FLOAT_EQ(spot.x, 0.f);
    // The CSV gives the distance as a positive 20, while the ball stands at negative z and is
    // kicked towards positive z.
    EXPECT_FLOAT_EQ(spot.z, -20.f);
}

// --- a stage plays the same way every run ---

namespace {

struct Trace {
    std::vector<float> samples; // ball position every frame
    std::vector<int> outcomes;  // goal flag and area of every kick
    std::vector<int> results;
    std::vector<float> offers;
    // Compares the floats without a tolerance, so a tiny drift in one frame is enough to tell two
    // runs apart.
    bool operator==(const Trace&) const = default;
};

Trace PlayThreeKicks() {
    Cells rows{{"BallMinX", "-3"},  {"BallMaxX", "3"},           {"BallMinZ", "18"},
               {"BallMaxZ", "22"},  {"ModeTargetPersent", "50"}, {"ModeBonusPersent", "50"},
               {"ShootCount", "3"}, {"GoalCount", "3"},          {"WallPersent", "0"}};
    // The ranges for the ball spot and the percentages of 50 leave room for chance, so both runs
    // are given the same 12345 along with the same CSV.
    RoadWorld w(Csv({ValidRow(0, rows)}), 12345);
    w.StartStage(0);
    Trace t;
    const pf::Vector2 swipes[] = {{-120.f, 1200.f}, {260.f, 1000.f}, {40.f, 1400.f}};
    for (const pf::Vector2& s : swipes) {
        w.RunUntil([&] { return !w.shoot().IsShoot(); }, 3.f);
        w.SwipeFromBall(s, 10);
        const std::size_t before = w.finishes.size();
        // The cap of 400 frames keeps a kick that never finishes from hanging the test. Such a
        // kick adds no outcome, and the check for six entries, two for each of three kicks, then
        // fails.
        for (int i = 0; i < 400 && w.finishes.size() == before; ++i) {
            w.engine.Frame(kFrame);
            const pf::Vector3 p = w.match.pitch.ball->GetTransform().Position();
            t.samples.insert(t.samples.end(), {p.x, p.y, p.z});
        }
        if (w.finishes.size() > before) {
            t.outcomes.push_back(w.finishes.back().goal);
            t.outcomes.push_back(static_cast<int>(w.finishes.back().area));
        }
    }
    // Longer than the 1.5 s turn delay, so the decision after the last kick still gets into the
    // trace.
    w.Run(2.f);
    t.results.assign(w.mis().curMissionResult->values.begin(), w.mis().curMissionResult->values.end());
    t.offers = w.continueOffers;
    t.offers.insert(t.offers.end(), w.successes.begin(), w.successes.end());
    return t;
}

} // namespace

TEST(Road, AStagePlaysTheSameWayEveryRun) {
    const Trace first = PlayThreeKicks();
    const Trace second = PlayThreeKicks();
    // Two empty traces would be equal as well, so these checks first make sure that the kicks were
    // played and the stage decided.
    EXPECT_EQ(first.outcomes.size(), 6u);
    EXPECT_EQ(first.results[static_cast<std::size_t>(eMisCSV::ShootCount)], 3);
    EXPECT_FALSE(first.offers.empty()); // the stage was decided
    EXPECT_TRUE(first == second);
}
