// A goal-path stage through the real frame loop: the stage's shape is laid
// out for the ball spot, and a goal counts towards the stage only when the
// ball passed every gate in play on its way in.
#include "data/mission/MissionCsvText.h"
#include "play/road/RoadWorld.h"

#include "play/GoalPathDataManager.h"
#include "play/GoalPathDrawLine_Com.h"
#include "play/GoalPathElement_Com.h"
#include "play/csTargetShoot.h"
#include "play/eMode.h"

#include <gtest/gtest.h>

#include <vector>

using namespace road_test;
using namespace mission_test;

namespace {

const pf::Vector2 kStraight{0.f, 1100.f};

std::string Stage(int gates, int layout) {
    Cells c{{"BallMinX", "0"},
            {"BallMaxX", "0"},
            {"BallMinZ", "20"},
            {"BallMaxZ", "20"},
            {"ModeTargetPersent", "0"},
            {"ModeBonusPersent", "0"},
            {"PostNWallSide", "none"},
            {"GoalCount", "3"},
            {"GoalTargetPathCount", std::to_string(gates)},
            {"GoalTargetPathModeNum", std::to_string(layout)}};
    return Csv({ValidRow(0, c), ValidRow(1, c)});
}

// The ball's centre every frame of the straight kick, from the kick to the goal.
std::vector<pf::Vector3> Flight(const std::string& csv) {
    RoadWorld w(csv);
    w.StartStage(0);
    std::vector<pf::Vector3> flight;
    w.SwipeFromBall(kStraight, 12);
    w.RunUntil(
        [&] {
            flight.push_back(w.match.pitch.ball->GetTransform().Position());
            return !w.finishes.empty();
        },
        8.f);
    EXPECT_TRUE(!w.finishes.empty() && w.finishes[0].goal);
    return flight;
}

pf::Vector3 FlightAt(const std::vector<pf::Vector3>& flight, float z) {
    for (std::size_t i = 1; i < flight.size(); ++i)
        if (flight[i - 1].z <= z && flight[i].z >= z && flight[i].z > flight[i - 1].z)
            return pf::LerpUnclamped(flight[i - 1], flight[i],
                                     (z - flight[i - 1].z) / (flight[i].z - flight[i - 1].z));
    ADD_FAILURE() << "the flight does not reach z " << z;
    return {};
}

struct PathCase {
    int gates;
    int layout;
    float missAside; // the last gate in play moved this far aside (0: on the flight)
    int counted;
};

class GoalPathStage : public ::testing::TestWithParam<PathCase> {};

TEST_P(GoalPathStage, CountsAGoalOnlyWhenEveryGateWasPassed) {
    const PathCase& c = GetParam();
    const std::string csv = Stage(c.gates, c.layout);
    const std::vector<pf::Vector3> flight = Flight(csv);

    RoadWorld w(csv);
    w.StartStage(0);
    GoalPathDataManager& paths = *w.match.paths;
    ASSERT_TRUE(paths.ISUseGoalTargetPath());
    GoalPathDrawLine_Com* shape = paths.m_CurrentGoalPathDrawLineCom.Get();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape, paths.ChildPathCoreComList[static_cast<std::size_t>(c.layout)].Get());
    for (std::size_t i = 0; i < paths.ChildPathCoreComList.size(); ++i)
        EXPECT_EQ(paths.ChildPathCoreComList[i]->Object().ActiveSelf(), static_cast<int>(i) == c.layout);
    ASSERT_EQ(shape->m_CurrentUseGoalPathTargetCount, c.gates);
    // The gates in play stand on the kick's flight, spread over its way in.
    for (int k = 0; k < c.gates; ++k) {
        GoalPathElement_Com& gate = *shape->InGameUsePathElementComList[static_cast<std::size_t>(k)];
        ASSERT_TRUE(gate.ISUse());
        // Shown by the effect service's copies: the idle one on, the hit one waiting.
        ASSERT_TRUE(gate.m_LinkDefaultLineEffect && gate.m_LinkHitLineEffect);
        EXPECT_TRUE(gate.m_LinkDefaultLineEffect->Object().ActiveSelf());
        EXPECT_FALSE(gate.m_LinkHitLineEffect->Object().ActiveSelf());
        pf::Vector3 at = FlightAt(flight, -15.f + 11.f * static_cast<float>(k) / static_cast<float>(c.gates));
        if (k == c.gates - 1) at.x += c.missAside;
        gate.GetTransform().SetPosition(at);
    }
    EXPECT_FALSE(shape->InGameUsePathElementComList[static_cast<std::size_t>(c.gates)]->ISUse());

    const std::optional<Finish> f = w.Kick(kStraight);
    ASSERT_TRUE(f && f->goal);
    EXPECT_EQ(w.hub().shootedGoal, 1);
    EXPECT_EQ(w.Result(eMisCSV::Score), 10); // scored either way
    EXPECT_EQ(w.Result(eMisCSV::GoalCount), c.counted);
    const GoalPathElement_Com& first = *shape->InGameUsePathElementComList[0];
    EXPECT_TRUE(first.ISCollision());
    EXPECT_TRUE(first.m_LinkHitLineEffect->Object().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Paths, GoalPathStage,
                         ::testing::Values(PathCase{1, 0, 0.f, 1}, PathCase{2, 1, 0.f, 1},
                                           PathCase{3, 2, 0.f, 1}, PathCase{2, 0, 3.f, 0},
                                           PathCase{3, 1, 3.f, 0}));

TEST(GoalPathThroughTheLoop, TheBonusModeShowsNoPath) {
    RoadWorld w(Stage(2, 0));
    w.match.ring->changeMode(eMode::Mission);
    w.hub().SetCurrentMissionSetting(0);
    ASSERT_TRUE(w.match.paths->ISUseGoalTargetPath());
    w.ui->_On_DirectBonusMode();
    w.ui->selectPlayingMission_inGameUI();
    w.Run(0.5f);
    EXPECT_FALSE(w.match.paths->ISUseGoalTargetPath());
    for (const auto& shape : w.match.paths->ChildPathCoreComList)
        EXPECT_FALSE(shape->Object().ActiveSelf());
}

} // namespace
