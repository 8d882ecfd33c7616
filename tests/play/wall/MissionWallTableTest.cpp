// Every stage of the shipped mission table, set up headless in the main
// scene's match: its wall chance, size and gap rule lie in their ranges, and
// the wall built for a ball at each corner of the stage's ball area has the
// row's men, 11 m in front of the ball, between the ball and the goal line and
// inside the fences, without the pool ever running short.
#include "play/road/RoadWorld.h"

#include "platform/log/EngineLog.h"
#include "play/Wall.h"
#include "play/WallLayout.h"
#include "scene/pitch/PitchDimensions.h"

#include <gtest/gtest.h>

using namespace road_test;

namespace {

std::string MissionTableText() {
    const std::optional<pf::TextAsset> a =
        pf::LoadTextAsset(std::string(PELLIMOR_SOURCE_DIR) + "/assets/mission/MissionTable.csv");
    return a ? a->text : std::string();
}

TEST(MissionWallTable, EveryStagesWallIsInRangeAndStandsBeforeTheBall) {
    RoadWorld w(MissionTableText());
    ASSERT_EQ(w.mis().misTable.NumRows(), 1000);
    Wall& wall = *w.match.wall;
    const int pool = static_cast<int>(w.match.pitch.wallMen.size());
    std::vector<std::string> warnings;
    pf::EngineLog::SetSink([&](pf::LogLevel level, std::string_view t) {
        if (level != pf::LogLevel::Info) warnings.emplace_back(t);
    });
    int walls = 0;
    for (int stage = 0; stage < 1000; ++stage) {
        w.hub().SetCurrentMissionSetting(stage);
        const MissionRowValues& row = *w.mis().curMission;
        const int percent = row[eMisCSV::WallPersent];
        const int men = row[eMisCSV::WallCount];
        EXPECT_TRUE(percent >= 0 && percent <= 100) << stage;
        EXPECT_TRUE(men >= 0 && men <= pool) << stage;
        EXPECT_TRUE(row[eMisCSV::WallRandomWidth] == 0 || row[eMisCSV::WallRandomWidth] == 1) << stage;
        EXPECT_EQ(w.mis().WallCount, men) << stage;
        if (percent <= 0 || men <= 0) continue;
        ++walls;
        const std::array<float, 4>& area = *w.mis().curBallPosition;
        for (float x : {-area[0], -area[1]})
            for (float z : {-area[2], -area[3]}) {
                const pf::Vector3 ball{x, pitch::ball::kSpotHeight, z};
                wall.IsWall(true);
                wall.setWall(ball);
                ASSERT_EQ(static_cast<int>(wall._bodies.size()), men) << stage;
                const float near = wall._bodies.front()->GetTransform().Position().z;
                EXPECT_NEAR(near, z + kWallDistanceFromBall, 1e-4f) << stage;
                for (const auto& man : wall._bodies) {
                    const pf::Vector3 p = man->GetTransform().Position();
                    EXPECT_TRUE(man->ActiveSelf()) << stage;
                    EXPECT_GT(p.z, z + 2.f) << stage << " the man stands on the ball";
                    EXPECT_LT(p.z, -pitch::ball::kRadius) << stage << " the man is past the goal line";
                    EXPECT_LT(std::fabs(p.x), pitch::fence::kSideX) << stage;
                    EXPECT_NEAR(p.y, 0.f, 1e-5f) << stage;
                }
            }
    }
    pf::EngineLog::SetSink(nullptr);
    EXPECT_GT(walls, 500);
    for (const std::string& line : warnings)
        EXPECT_EQ(line.find("WallCount"), std::string::npos) << line;
}

} // namespace
