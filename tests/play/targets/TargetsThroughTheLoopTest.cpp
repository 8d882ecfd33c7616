// Goals through the real frame loop against the ring target and the bonus
// icon: where the target stands when the ball crosses the goal decides the
// ring or the icon hit, the points, and whether the goal counts for a stage
// that asks for a ring colour or an icon.
#include "data/mission/MissionCsvText.h"
#include "play/road/RoadWorld.h"

#include "play/csTargetShoot.h"
#include "play/csTargetShoot_Bonus.h"
#include "play/eBonusMode.h"
#include "play/eColorInMission.h"
#include "play/targets/GoalFace.h"

#include <gtest/gtest.h>

using namespace road_test;
using namespace mission_test;

namespace {

const pf::Vector2 kStraight{0.f, 1100.f};

// One stage, ball straight in front at 20 m, no wall or keeper.
std::string Stage(Cells changes) {
    Cells c{{"BallMinX", "0"},         {"BallMaxX", "0"},          {"BallMinZ", "20"},
            {"BallMaxZ", "20"},        {"ModeTargetPersent", "0"}, {"ModeBonusPersent", "0"},
            {"PostNWallSide", "none"}, {"GoalCount", "3"}};
    for (auto& [k, v] : changes)
        c[k] = v;
    return Csv({ValidRow(0, c), ValidRow(1, c)});
}

// Where the straight kick of a fresh world crosses into the goal.
pf::Vector3 CrossingPoint(const std::string& csv) {
    RoadWorld w(csv);
    w.StartStage(0);
    const std::optional<Finish> f = w.Kick(kStraight);
    EXPECT_TRUE(f && f->goal);
    return w.match.judge->getCurrent();
}

// The texture offset that puts a goal-face picture's centre at a point of the goal plane.
pf::Vector2 OffsetAt(RoadWorld& w, const pf::Vector3& at, const pf::Vector2& resultMin,
                     const pf::Vector2& resultMax) {
    const GoalDetermine& judge = *w.match.judge;
    const float fx = (at.x - judge.getLeft().x) / (judge.getRight().x - judge.getLeft().x);
    const float fy = at.y / judge.getTop().y;
    return {resultMin.x + (resultMax.x - resultMin.x) * fx, resultMin.y + (resultMax.y - resultMin.y) * fy};
}

struct RingCase {
    float beside; // ring centre this far right of the crossing point
    eTarget ring;
    eColorInMission recorded;
    int counted; // towards the red-ring stage's goal count
    int added;   // Normal goal: (10 + ring bonus) x 0.1, x 10
};

class RedRingStage : public ::testing::TestWithParam<RingCase> {};

TEST_P(RedRingStage, CountsOnlyGoalsThroughTheRedRing) {
    const RingCase& c = GetParam();
    const std::string csv = Stage({{"ModeTarget", "red"},
                                   {"ModeTargetPersent", "100"},
                                   {"ModeTargetSpeed", "0"},
                                   {"TargetMinScale", "1"},
                                   {"TargetMaxScale", "1"}});
    const pf::Vector3 p = CrossingPoint(csv);

    RoadWorld w(csv);
    w.StartStage(0);
    csTargetShoot& ring = *w.match.ring;
    ASSERT_TRUE(ring.ISTargetShootUse());
    ASSERT_FLOAT_EQ(ring.TileScale, 1.f);
    ring._PosA = ring._PosB =
        OffsetAt(w, p + pf::Vector3{c.beside, 0.f, 0.f}, ring.resultMin, ring.resultMax);
    const std::optional<Finish> f = w.Kick(kStraight);
    ASSERT_TRUE(f && f->goal);
    EXPECT_EQ(f->area, Area::Normal);
    EXPECT_NEAR(w.match.judge->getCurrent().x, p.x, 1e-4f) << "the same kick as the first world's";
    EXPECT_EQ(w.Result(eMisCSV::ModeTarget), static_cast<int>(c.recorded));
    EXPECT_EQ(w.Result(eMisCSV::GoalCount), c.counted);
    EXPECT_EQ(w.Result(eMisCSV::Score), c.added);
    // The ring stopped where it was and lit the ring passed.
    const pf::TexturePtr lit[] = {ring.tYellow, ring.tRed, ring.tBlue, ring.tDefault};
    EXPECT_EQ(ring.mt->MainTexture(), lit[static_cast<int>(c.ring)]);
    EXPECT_FALSE(ring.isIng);
}

INSTANTIATE_TEST_SUITE_P(Targets, RedRingStage,
                         ::testing::Values(RingCase{0.1f, eTarget::Yellow, eColorInMission::yellow, 0, 100},
                                           RingCase{0.5f, eTarget::Red, eColorInMission::red, 1, 70},
                                           RingCase{0.9f, eTarget::Blue, eColorInMission::blue, 0, 40},
                                           RingCase{1.5f, eTarget::None, eColorInMission::empty, 0, 10}));

TEST(TargetsThroughTheLoop, AHiddenRingCountsAsNoneAndLeavesItsTexturesAlone) {
    RoadWorld w(Stage({{"ModeTarget", "none"}, {"ModeTargetPersent", "0"}}));
    w.StartStage(0);
    ASSERT_FALSE(w.match.ring->ISTargetShootUse());
    const pf::TexturePtr before = w.match.ring->mt->MainTexture();
    const std::optional<Finish> f = w.Kick(kStraight);
    ASSERT_TRUE(f && f->goal);
    EXPECT_EQ(w.Result(eMisCSV::GoalCount), 0); // `none` asks for any ring
    EXPECT_EQ(w.Result(eMisCSV::Score), 10);
    EXPECT_EQ(w.match.ring->mt->MainTexture(), before);
}

TEST(TargetsThroughTheLoop, TheRingDriftsOncePerFrameEvenInSlowMotionAndStandsStillOnNoFrame) {
    RoadWorld w(Stage({{"ModeTargetPersent", "100"}, {"ModeTargetSpeed", "10"}}));
    w.StartStage(0);
    csTargetShoot& ring = *w.match.ring;
    ASSERT_TRUE(ring.ISTargetShootUse());
    const float before = ring.lerpAB;
    w.engine.Clock().SetTimeScale(0.f);
    w.engine.RunFrames(10, kFrame);
    EXPECT_NEAR(ring.lerpAB - before, 10 * 0.005f, 1e-4f);
    EXPECT_EQ(ring.mt->MainTextureOffset(), ring.curOff);
    w.engine.Clock().SetTimeScale(1.f);
}

struct IconCase {
    float beside;
    int counted;
    int added; // Normal goal, x4 on a hit
};

class X4IconStage : public ::testing::TestWithParam<IconCase> {};

TEST_P(X4IconStage, AHitMultipliesThePointsByFourAndCounts) {
    const IconCase& c = GetParam();
    const std::string csv =
        Stage({{"ModeBonus", "x4"}, {"ModeBonusPersent", "100"}, {"ModeBonusVisiblePersent", "100"}});
    const pf::Vector3 p = CrossingPoint(csv);

    RoadWorld w(csv);
    w.StartStage(0);
    csTargetShoot_Bonus& icon = *w.match.icon;
    ASSERT_TRUE(icon.ISTargetShootBonusUse());
    ASSERT_EQ(icon.mode, eBonusMode::x4);
    icon._PosA = icon._PosB =
        OffsetAt(w, p + pf::Vector3{c.beside, 0.f, 0.f}, icon.resultMin, icon.resultMax);
    const std::optional<Finish> f = w.Kick(kStraight);
    ASSERT_TRUE(f && f->goal);
    EXPECT_EQ(w.Result(eMisCSV::Score), c.added);
    EXPECT_EQ(w.Result(eMisCSV::GoalCount), c.counted);
    EXPECT_EQ(w.Result(eMisCSV::ModeBonus), static_cast<int>(eBonusMode::x4));
    EXPECT_EQ(icon.mt->MainTexture(), c.counted ? icon.t2xOn[1] : icon.t2xOff[1]);
}

INSTANTIATE_TEST_SUITE_P(Targets, X4IconStage,
                         ::testing::Values(IconCase{0.f, 1, 40}, IconCase{0.2f, 1, 40},
                                           IconCase{1.f, 0, 10}));

} // namespace
