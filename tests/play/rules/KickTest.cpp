// The kick's worked numbers through the real loop: the factors from the
// screen size, the swipe thresholds, the kick speeds, the bend and its depth
// limit, the net, and the big ball in a stage without a goal-area kind.
#include "play/road/RoadWorld.h"

#include "platform/physics/Collision.h"
#include "platform/render/Display.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace road_test;
using namespace mission_test;

namespace {

// The ball straight in front at `distance` m.
std::string StageAt(float distance, Cells changes = {}) {
    // The one distance fills both ends of the range, so the ball's position is not left to chance.
    const std::string d = std::to_string(distance);
    Cells c{{"BallMinX", "0"},         {"BallMaxX", "0"},          {"BallMinZ", d},
            {"BallMaxZ", d},           {"ModeTargetPersent", "0"}, {"ModeBonusPersent", "0"},
            {"PostNWallSide", "none"}, {"GoalCount", "5"}};
    for (auto& [k, v] : changes)
        c[k] = v;
    return Csv({ValidRow(0, c)});
}

} // namespace

// No stage is started: the factors are already there after the lobby second. In landscape the
// height drops to 1080, so the shortest swipe becomes 1080 x 0.2 = 216. s is a reference, so after
// one frame it shows the new values.
TEST(Kick, FactorsFollowTheScreen) {
    RoadWorld w(StageAt(20.f));
    const Shoot& s = w.shoot();
    EXPECT_FLOAT_EQ(s.minDistance, 384.f); // 1920 x 0.2
    EXPECT_FLOAT_EQ(s.factorUp, 0.0085f);  // 16.32 / 1920
    EXPECT_FLOAT_EQ(s.factorDown, 0.003f);
    EXPECT_FLOAT_EQ(s.factorLeftRight, 15.04f / 1080.f);
    EXPECT_FLOAT_EQ(w.engine.Clock().FixedDeltaTime(), 0.008f);
    EXPECT_FLOAT_EQ(w.engine.Clock().MaximumDeltaTime(), 0.2f);

    w.engine.Module<pf::Display>().SetSize(1920, 1080); // turned to landscape
    w.engine.Frame(kFrame);
    EXPECT_FLOAT_EQ(s.minDistance, 216.f);
    EXPECT_FLOAT_EQ(s.factorUp, 16.32f / 1080.f);
    EXPECT_FLOAT_EQ(s.factorLeftRight, 15.04f / 1920.f);
    EXPECT_FLOAT_EQ(w.match.pitch.playCamera->FieldOfView(), 30.f);
}

struct SwipeCase {
    // Measured from the screen's right, counter-clockwise, so 90 is straight up.
    float degrees;
    // In pixels, against a shortest swipe of 384 on this screen.
    float length;
    bool kicks;
};

class Swipes : public ::testing::TestWithParam<SwipeCase> {};

// The swipe moves in a single frame, so its whole length is judged at once. A refused swipe must
// not be counted as a shot either.
TEST_P(Swipes, KickOnlyUpwardsWithinTheAngleRangeAndLongEnough) {
    const SwipeCase& c = GetParam();
    RoadWorld w(StageAt(20.f));
    w.StartStage(0);
    const float a = c.degrees * pf::kDeg2Rad;
    w.SwipeFromBall({c.length * std::cos(a), c.length * std::sin(a)}, 1);
    w.Run(0.2f);
    EXPECT_EQ(w.shoot().IsShoot(), c.kicks);
    EXPECT_EQ(w.hub().shooted, c.kicks ? 1 : 0);
}

// The limits are tested from both sides: 46 and 134 degrees kick while 44 and 136 do not, and 385
// pixels kick while 383 do not. The level swipes are 1000 pixels long, so length does not make up
// for a wrong angle.
INSTANTIATE_TEST_SUITE_P(Kick, Swipes,
                         ::testing::Values(SwipeCase{90.f, 700.f, true}, SwipeCase{46.f, 700.f, true},
                                           SwipeCase{134.f, 700.f, true}, SwipeCase{44.f, 700.f, false},
                                           SwipeCase{136.f, 700.f, false}, SwipeCase{0.f, 1000.f, false},
                                           SwipeCase{180.f, 1000.f, false}, SwipeCase{-90.f, 400.f, false},
                                           SwipeCase{90.f, 383.f, false}, SwipeCase{90.f, 385.f, true}));

// Between 18 m and 25 m the speed rises in a straight line from 18 to 30. At 21.5 m, halfway, it
// is 18 + 0.5 x 12 = 24, and beyond 25 m it stays at 30.
TEST(Kick, TheForwardSpeedFollowsTheDistance) {
    for (auto [distance, speed] : {std::pair{18.f, 18.f}, {25.f, 30.f}, {30.f, 30.f}, {21.5f, 24.f}}) {
        RoadWorld w(StageAt(distance));
        w.StartStage(0);
        EXPECT_FLOAT_EQ(w.shoot()._zVelocity, speed) << distance;
    }
}

TEST(Kick, AVerticalSwipeOf600PixelsLiftsAt5Point1) {
    RoadWorld w(StageAt(18.f));
    w.StartStage(0);
    w.SwipeFromBall({0.f, 600.f}, 1);
    ASSERT_TRUE(w.RunUntil([&] { return w.shoot().IsShoot(); }, 0.5f));
    // Read in the very frame of the kick. The lift is 600 x 0.0085 = 5.1, less 9.81 / 45 = 0.218
    // for that frame, which leaves about 4.88.
    const pf::Vector3 v = w.match.pitch.ballBody->Velocity();
    // The kick frame also adds its extra gravity.
    EXPECT_NEAR(v.y, 600.f * 0.0085f - 9.81f * kFrame, 1e-4f);
    EXPECT_NEAR(v.z, 18.f, 1e-3f);
    EXPECT_NEAR(v.x, 0.f, 1e-3f);
}

// The touch is injected step by step and is not ended, because the bend comes from the same finger
// moving on after the kick.
TEST(Kick, TheFingerBendsTheBallUntilTheDepthLimitAndNoFurther) {
    RoadWorld w(StageAt(20.f));
    w.StartStage(0);
    pf::Input& in = w.input();
    pf::Vector2 finger = w.BallOnScreen();
    in.InjectTouch(pf::TouchPhase::Began, finger);
    w.engine.Frame(kFrame);
    // 600 pixels straight up is past the 384 needed, so this one move sets off the kick and adds
    // no sideways speed.
    finger += {0.f, 600.f};
    in.InjectTouch(pf::TouchPhase::Moved, finger);
    w.engine.Frame(kFrame);
    ASSERT_TRUE(w.shoot().IsShoot());
    pf::RigidBody& ball = *w.match.pitch.ballBody;

    // Before the limit a sideways move bends, almost fully near the kick spot.
    const float vx0 = ball.Velocity().x;
    finger += {50.f, 0.f};
    in.InjectTouch(pf::TouchPhase::Moved, finger);
    w.engine.Frame(kFrame);
    const float bend = ball.Velocity().x - vx0;
    // The bend without any loss for depth: 50 x 15.04 / 1080 is about 0.70, times the ball's
    // multiplier. The result may fall up to a tenth below this but not rise above it.
    const float full = 50.f * w.shoot().factorLeftRight * w.shoot().m_FactorNBallAddMultiVal;
    EXPECT_GT(bend, 0.9f * full);
    EXPECT_LE(bend, full + 1e-3f);
    EXPECT_GT(ball.AngularVelocity().y, 0.f);

    // Past z = -limit the same move changes nothing and ends the control.
    ASSERT_TRUE(
        w.RunUntil([&] { return ball.GetTransform().Position().z >= -w.shoot()._ballControlLimit; }, 2.f));
    in.InjectTouch(pf::TouchPhase::Stationary, finger);
    const float vx1 = ball.Velocity().x;
    finger += {50.f, 0.f};
    in.InjectTouch(pf::TouchPhase::Moved, finger);
    w.engine.Frame(kFrame);
    EXPECT_FALSE(w.shoot()._canControlBall);
    EXPECT_NEAR(ball.Velocity().x, vx1, 0.02f);
}

// The collision is built by hand and handed straight to the handler, so no physics step changes
// the speed before it is read. A third of each component is left: (3, 6, 9) becomes (1, 2, 3).
TEST(Kick, TheNetTakesTwoThirdsOfTheSpeedAndEndsTheLiveTurn) {
    RoadWorld w(StageAt(20.f));
    w.StartStage(0);
    pf::RigidBody& ball = *w.match.pitch.ballBody;
    ball.SetVelocity({3.f, 6.f, 9.f});
    pf::Collision hit;
    hit.object = w.match.pitch.nets.front().Get();
    w.shoot().OnCollisionBegin(hit);
    EXPECT_FALSE(w.shoot()._isShooting);
    const pf::Vector3 v = ball.Velocity();
    EXPECT_FLOAT_EQ(v.x, 1.f);
    EXPECT_FLOAT_EQ(v.y, 2.f);
    EXPECT_FLOAT_EQ(v.z, 3.f);
}

// The stage's PostNWallSide is none, so the big ball has no area to aim for. The kick itself still
// goes off, and the flag is cleared by the frame after it.
TEST(Kick, TheBigBallSwitchesItselfOffInAStageWithoutAGoalAreaKind) {
    RoadWorld w(StageAt(20.f));
    w.StartStage(0);
    w.panel->m_IsBigBall = true;
    w.SwipeFromBall({0.f, 700.f}, 1);
    ASSERT_TRUE(w.RunUntil([&] { return w.shoot().IsShoot(); }, 0.5f));
    w.engine.Frame(kFrame);
    EXPECT_FALSE(w.panel->m_IsBigBall);
}

// Homing takes the ball away from the finger, so _canControlBall goes off while targeting comes
// on. Entry 4 of the targets is the one for wallTop, and the goal must then be judged as Top.
TEST(Kick, TheBigBallHomesOnTheTopTargetInAWallTopStage) {
    RoadWorld w(StageAt(20.f, {{"PostNWallSide", "wallTop"}}));
    w.StartStage(0);
    w.panel->m_IsBigBall = true;
    w.SwipeFromBall({0.f, 700.f}, 1);
    ASSERT_TRUE(w.RunUntil([&] { return w.shoot().IsShoot(); }, 0.5f));
    w.Run(0.2f);
    EXPECT_TRUE(w.panel->m_IsBigBall);
    EXPECT_FALSE(w.shoot()._canControlBall);
    EXPECT_TRUE(w.shoot().targeting);
    const pf::Vector3 top = w.match.pitch.bigBallTargets[4]->Position();
    EXPECT_EQ(w.shoot().MemTargetPos, top);
    // A timeout becomes an empty optional, so the assert below fails cleanly instead of reading
    // the back of an empty list.
    const std::optional<Finish> f = w.RunUntil([&] { return !w.finishes.empty(); }, 3.f)
                                        ? std::optional(w.finishes.back())
                                        : std::nullopt;
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->goal);
    EXPECT_EQ(f->area, Area::Top);
}

// The swipe is one that kicks in the normal state, 700 pixels straight up, so only the flags can
// hold it back. The first flag is put back before the tutorial flag is set, which shows that each
// blocks the kick by itself.
TEST(Kick, TouchIsIgnoredWhileShootingIsHeldBack) {
    RoadWorld w(StageAt(20.f));
    w.StartStage(0);
    w.ui->m_ISShootEnable = false;
    w.SwipeFromBall({0.f, 700.f}, 1);
    w.Run(0.3f);
    EXPECT_FALSE(w.shoot().IsShoot());
    w.ui->m_ISShootEnable = true;
    w.shoot()._isInTutorial = true;
    w.SwipeFromBall({0.f, 700.f}, 1);
    w.Run(0.3f);
    EXPECT_FALSE(w.shoot().IsShoot());
}
