// The goal judge's decisions with the ball placed by hand: goal at once inside
// the box, the three one-second miss rules, areas by the mission's kind, post
// hits, the ring hit and the bonus game.
#include "play/road/RoadWorld.h"

#include "play/csTargetShoot.h"
#include "scene/pitch/PitchDimensions.h"

#include <gtest/gtest.h>

using namespace road_test;
using namespace mission_test;

namespace {

// A stage set up and a kick armed, with the ball floating (no gravity) where a test puts it.
struct Armed {
    // The order matters: the stage must be set up before its ball and judge are used, and
    // eventShoot comes last so that the judge is armed with the ball already floating. No swipe is
    // made, so the ball moves only as a test tells it to.
    explicit Armed(Cells changes = {}) : w(Table(changes)) {
        w.StartStage(0);
        w.match.pitch.ballBody->SetUseGravity(false);
        w.match.judge->eventShoot();
    }
    // PostNWallSide none lets the judge tell all its areas apart, and a test that needs one kind
    // of area overrides it. The ring and the bonus icon are off unless a test raises their chance.
    static std::string Table(Cells changes) {
        Cells c{{"ModeTargetPersent", "0"},
                {"ModeBonusPersent", "0"},
                {"PostNWallSide", "none"},
                {"GoalCount", "5"}};
        for (auto& [k, v] : changes)
            c[k] = v;
        return Csv({ValidRow(0, c)});
    }
    // The velocity is set as well as the position, so a ball placed without one stands still and
    // keeps nothing from an earlier placement.
    void Place(pf::Vector3 at, pf::Vector3 velocity = {}) {
        w.match.pitch.ball->GetTransform().SetPosition(at);
        w.match.pitch.ballBody->SetVelocity(velocity);
    }
    // Keeps the ball moving by hand for `seconds`, one frame at a time.
    void Drift(pf::Vector3 from, pf::Vector3 velocity, float seconds) {
        // The path is worked out here and not read back from the body, so contacts or drag cannot
        // bend it.
        pf::Vector3 p = from;
        // Stops at the first decision, so the ball is not pushed on after the kick is over.
        for (float t = 0.f; t < seconds && w.finishes.empty(); t += kFrame) {
            // Repeated before each frame because the physics step in between moves the ball too.
            Place(p, velocity);
            w.engine.Frame(kFrame);
            p += velocity * kFrame;
        }
    }
    RoadWorld w;
};

} // namespace

// The goal line is at z = 0, so z 0.4 is already behind it and one frame is enough for the
// decision. The extra second with the ball still in the box shows that the judge has disarmed
// itself.
TEST(Judge, ABallInsideTheBoxOnItsFirstFramePastTheLineIsAGoalAtOnce) {
    Armed a;
    a.Place({0.5f, 1.f, 0.4f});
    a.w.engine.Frame(kFrame);
    ASSERT_EQ(a.w.finishes.size(), 1u);
    EXPECT_TRUE(a.w.finishes[0].goal);
    EXPECT_EQ(a.w.finishes[0].area, Area::Normal);
    EXPECT_EQ(a.w.hub().shootedGoal, 1);
    a.w.Run(1.f); // raised once per kick
    EXPECT_EQ(a.w.finishes.size(), 1u);
}

struct AreaCase {
    // The PostNWallSide cell of the stage, which selects the areas the judge tells apart.
    const char* kind;
    pf::Vector3 at;
    Area area;
};

class Areas : public ::testing::TestWithParam<AreaCase> {};

TEST_P(Areas, FollowTheMissionsKindOfGoalArea) {
    const AreaCase& c = GetParam();
    Armed a(Cells{{"PostNWallSide", c.kind}});
    a.Place(c.at);
    a.w.engine.Frame(kFrame);
    ASSERT_EQ(a.w.finishes.size(), 1u);
    EXPECT_EQ(a.w.finishes[0].area, c.area);
}

// The same spot changes its area with the kind. The point (3, 2) is CornerRight under none but
// Normal under wallTop, and (0, 2) is Top under none and wallTop but Normal under wallSide and
// goalPost. Negative x is the left side.
INSTANTIATE_TEST_SUITE_P(Judge, Areas,
                         ::testing::Values(AreaCase{"none", {0.f, 2.f, 0.5f}, Area::Top},
                                           AreaCase{"none", {-3.f, 0.5f, 0.5f}, Area::Left},
                                           AreaCase{"none", {3.f, 2.f, 0.5f}, Area::CornerRight},
                                           AreaCase{"none", {0.f, 0.5f, 0.5f}, Area::Normal},
                                           AreaCase{"wallSide", {3.f, 0.5f, 0.5f}, Area::Right},
                                           AreaCase{"wallSide", {0.f, 2.f, 0.5f}, Area::Normal},
                                           AreaCase{"wallConer", {-3.f, 2.f, 0.5f}, Area::CornerLeft},
                                           AreaCase{"wallConer", {-3.f, 0.5f, 0.5f}, Area::Normal},
                                           AreaCase{"wallTop", {0.f, 2.f, 0.5f}, Area::Top},
                                           AreaCase{"wallTop", {3.f, 2.f, 0.5f}, Area::Normal},
                                           AreaCase{"goalPost", {0.f, 2.f, 0.5f}, Area::Normal}));

// At x 5 the ball is well outside the post, which stands near 3.66, so crossing the line does not
// make a goal. The decision may come up to two frames late, at 1 + 2/45 = 1.044 s, because the
// judge looks once a frame.
TEST(Judge, ABallPastTheLineOutsideTheBoxIsAMissAfterOneSecond) {
    Armed a;
    const float start = a.w.Now();
    a.Place({5.f, 0.5f, 0.5f}); // beside the goal, past the line
    ASSERT_TRUE(a.w.RunUntil([&] { return !a.w.finishes.empty(); }, 2.f));
    EXPECT_FALSE(a.w.finishes[0].goal);
    EXPECT_EQ(a.w.finishes[0].area, Area::None);
    EXPECT_GT(a.w.finishes[0].time - start, 1.f);
    EXPECT_LT(a.w.finishes[0].time - start, 1.f + 2.f * kFrame);
}

// Here the ball stands 5 m before the line with zero velocity, so the rule for a stopped ball has
// to end the kick and not the one for crossing the line.
TEST(Judge, ABallThatStopsBeforeTheLineIsAMissAfterOneSecond) {
    Armed a;
    const float start = a.w.Now();
    a.Place({0.f, 0.5f, -5.f});
    ASSERT_TRUE(a.w.RunUntil([&] { return !a.w.finishes.empty(); }, 2.f));
    EXPECT_FALSE(a.w.finishes[0].goal);
    EXPECT_GT(a.w.finishes[0].time - start, 1.f);
    EXPECT_LT(a.w.finishes[0].time - start, 1.f + 2.f * kFrame);
}

// 0.5 x 0.5 + 0.5 x 0.5 = 0.5 is the squared speed. The far ball starts at x 5, outside the 4 m
// band, and is given up. The near one starts at 3 and reaches about 3.75 in 1.5 s, still inside,
// so the judge stays armed. Neither gets past z -7.2, so the goal line plays no part.
TEST(Judge, ASlowBallDriftingOutwardsFarOffCentreIsAMissAfterOneSecond) {
    // Squared speed 0.5: a band of 4 m either side.
    const pf::Vector3 v{0.5f, 0.f, 0.5f};
    Armed far;
    far.Drift({5.f, 0.5f, -8.f}, v, 1.5f);
    ASSERT_EQ(far.w.finishes.size(), 1u);
    EXPECT_FALSE(far.w.finishes[0].goal);

    Armed near;
    near.Drift({3.f, 0.5f, -8.f}, v, 1.5f);
    EXPECT_TRUE(near.w.finishes.empty());
    EXPECT_TRUE(near.w.match.judge->_goalCheck);
}

// Two different positions are used: the ball's place decides the area, while the goal icon and the
// panel's score label go to the point of contact.
TEST(Judge, AGoalOffThePostIsClassifiedByTheBallAndIconedAtTheContact) {
    Armed a(Cells{{"PostNWallSide", "wallSide"}});
    const pf::Vector3 contact{3.66f, 0.6f, 0.05f};
    // Two hits on opposite posts show which one is kept; the later one replaces both the area and
    // the contact point.
    a.w.match.judge->hitPole(Area::Left, {-3.66f, 0.3f, 0.f});
    a.w.match.judge->hitPole(Area::Right, contact); // the last post hit counts
    a.Place({3.f, 0.5f, 0.5f});
    a.w.engine.Frame(kFrame);
    ASSERT_EQ(a.w.finishes.size(), 1u);
    EXPECT_EQ(a.w.finishes[0].area, Area::Right);
    EXPECT_EQ(a.w.match.judge->_poleArea, Area::Right);
    EXPECT_EQ(a.w.match.judge->_goalIcon->GetTransform().Position(), contact);
    EXPECT_EQ(a.w.panel->m_InitAddLabelPosition, contact);
    // Right area 30, post factor 2.0.
    EXPECT_EQ(a.w.mis().GetCurrentMissionLastAddScore(), 60);
    EXPECT_EQ(a.w.Result(eMisCSV::GoalCount), 1);
}

// No post is hit here, so the judge still reports a goal and shootedGoal rises, but the stage's
// own GoalCount stays at 0.
TEST(Judge, AGoalPostStageCountsOnlyGoalsOffAPost) {
    Armed a(Cells{{"PostNWallSide", "goalPost"}});
    a.Place({0.f, 1.f, 0.5f});
    a.w.engine.Frame(kFrame);
    ASSERT_EQ(a.w.finishes.size(), 1u);
    EXPECT_EQ(a.w.finishes[0].area, Area::Normal);
    EXPECT_EQ(a.w.Result(eMisCSV::GoalCount), 0);
    EXPECT_EQ(a.w.hub().shootedGoal, 1);
}

// reset disarms the judge, so a late contact cannot leave a post area behind for the next kick.
TEST(Judge, APostHitWhileDisarmedIsIgnored) {
    Armed a;
    a.w.match.judge->reset();
    a.w.match.judge->hitPole(Area::Right, {3.66f, 1.f, 0.f});
    EXPECT_EQ(a.w.match.judge->_poleArea, Area::None);
}

// Starting 1 m before the line at 12 m/s, the ball meets the post after less than 1/12 s, well
// within the 0.3 s run. Unlike the tests that call hitPole directly, this one needs the real
// collision.
TEST(Judge, TheBallHittingAPostReachesTheJudgeThroughThePole) {
    Armed a;
    a.Place({pitch::goal::kPostX, 1.f, -1.f}, {0.f, 0.f, 12.f});
    a.w.Run(0.3f);
    EXPECT_EQ(a.w.match.judge->_poleArea, Area::Right);
    EXPECT_NEAR(a.w.match.judge->_contactPointWithPole.x, pitch::goal::kPostX, 0.05f);
}

TEST(Judge, AGoalThroughTheRingCentreScoresItAndRecordsItsColour) {
    Armed a(Cells{{"ModeTargetPersent", "100"}, {"ModeTarget", "yellow"}});
    csTargetShoot& ring = *a.w.match.ring;
    ASSERT_TRUE(ring.ISTargetShootUse());
    // Kept well under one second, since the judge is already armed and a ball standing before the
    // line would be called a miss.
    a.w.Run(0.3f); // the ring drifts
    const pf::Vector3 left = a.w.match.judge->getLeft(), right = a.w.match.judge->getRight();
    // lerpX and lerpY are fractions of the goal's width and height, so the centre has to be worked
    // out after the drift and not before it.
    const pf::Vector3 centre{pf::Lerp(left.x, right.x, ring.lerpX),
                             pf::Lerp(0.f, a.w.match.judge->getTop().y, ring.lerpY), 0.5f};
    a.Place(centre);
    a.w.engine.Frame(kFrame);
    ASSERT_EQ(a.w.finishes.size(), 1u);
    EXPECT_EQ(ring.getDistanceAndProcess(), eTarget::Yellow);
    EXPECT_FALSE(ring.isIng);
    EXPECT_EQ(a.w.Result(eMisCSV::ModeTarget), static_cast<int>(eColorInMission::yellow));
    EXPECT_EQ(a.w.Result(eMisCSV::GoalCount), 1);
    // The area depends on where the ring has drifted, so the base points are looked up from the
    // decision instead of being written as a number.
    const int base = csStatic::AreaBasePoints(a.w.finishes[0].area);
    EXPECT_EQ(a.w.mis().GetCurrentMissionLastAddScore(), base + 90); // post factor 1, then x 0.1 x 10
}

// The point (3, 2) would be CornerRight in this stage outside the bonus game. The finish event is
// still raised as a goal, but the score, the goal counter and the goal icon are left untouched.
TEST(Judge, InTheBonusGameAGoalIsNormalAndScoresNothing) {
    Armed a;
    a.w.hub().Mode = eMode::Bonus;
    a.Place({3.f, 2.f, 0.5f});
    a.w.engine.Frame(kFrame);
    ASSERT_EQ(a.w.finishes.size(), 1u);
    EXPECT_TRUE(a.w.finishes[0].goal);
    EXPECT_EQ(a.w.finishes[0].area, Area::Normal);
    EXPECT_EQ(a.w.Result(eMisCSV::Score), 0);
    EXPECT_EQ(a.w.hub().shootedGoal, 0);
    EXPECT_FALSE(a.w.match.judge->_goalIcon->ActiveSelf());
}
