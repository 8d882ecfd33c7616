// The front end draws the scene offscreen: after a scripted kick the picture
// shows the goal frame and the ball exactly where the camera projects them.
#include "Pixels.h"
#include "TestStage.h"

#include "platform/render/Display.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.f / 45.f;

TEST(OffscreenRender, ScriptedKickShowsTheGoalAndTheBallWhereTheCameraProjectsThem) {
    pf::Engine engine(1);
    auto frontEnd = pixels::Offscreen(engine);
    ASSERT_TRUE(frontEnd) << "no offscreen GL context";
    EXPECT_EQ(engine.Module<pf::Display>().Width(), 540);
    EXPECT_EQ(engine.Module<pf::Display>().Height(), 960);
    stage::Stage s = stage::Build(engine);

    // A swipe up from the ball; its release kicks.
    const pf::Vector3 at = s.camera->WorldToScreenPoint(stage::kBallSpot);
    engine.Module<pf::Input>().QueueSwipe({at.x, at.y}, {at.x, at.y + 300.f}, 5);
    engine.RunFrames(8, kFrame);
    ASSERT_EQ(s.kicker->kicks, 1);
    engine.RunFrames(12, kFrame);

    const pf::Vector3 ball = s.ball->GetTransform().Position();
    ASSERT_GT(ball.z, stage::kBallSpot.z + 3.f) << "the ball did not fly";
    ASSERT_GT(ball.y, 0.5f);

    const pixels::Picture p = pixels::Screenshot(*frontEnd, "kick.png");
    ASSERT_EQ(p.width, 540);
    ASSERT_EQ(p.height, 960);
    EXPECT_GT(pixels::DistinctColours(p), 3) << "blank picture";

    const pf::Vector3 b = s.camera->WorldToScreenPoint(ball);
    EXPECT_TRUE(pixels::Near(p.At(b.x, b.y), stage::kBall))
        << "ball pixel " << pixels::Describe(p.At(b.x, b.y));
    // The ball is about ten pixels across: two radii out is sky or grass again.
    const pf::Vector3 edge =
        s.camera->WorldToScreenPoint(ball + pf::Vector3{2.f * stage::kBallRadius, 0.f, 0.f});
    EXPECT_FALSE(pixels::Near(p.At(edge.x + 1.f, edge.y), stage::kBall));

    for (const pf::Vector3 point :
         {pf::Vector3{-stage::kGoalHalfWidth, 1.2f, 0.f}, pf::Vector3{stage::kGoalHalfWidth, 1.2f, 0.f},
          pf::Vector3{-1.5f, stage::kCrossbarY, 0.f}, pf::Vector3{1.5f, stage::kCrossbarY, 0.f}}) {
        const pf::Vector3 q = s.camera->WorldToScreenPoint(point);
        EXPECT_TRUE(pixels::NearPoint(p, q.x, q.y, stage::kPost))
            << "goal frame at (" << q.x << ", " << q.y << ") is " << pixels::Describe(p.At(q.x, q.y));
    }
    // Inside the goal mouth, above the grass line, the sky shows.
    const pf::Vector3 mouth = s.camera->WorldToScreenPoint({-2.f, 1.8f, 0.f});
    EXPECT_TRUE(pixels::Near(p.At(mouth.x, mouth.y), stage::kSky))
        << pixels::Describe(p.At(mouth.x, mouth.y));
    const pf::Vector3 grass = s.camera->WorldToScreenPoint({2.f, 0.f, -15.f});
    EXPECT_TRUE(pixels::Near(p.At(grass.x, grass.y), stage::kGrass))
        << pixels::Describe(p.At(grass.x, grass.y));
}

} // namespace
