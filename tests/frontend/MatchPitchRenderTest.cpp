// The match pitch drawn offscreen after a kick: the ball and the goal frame
// are in the picture where the play camera projects them.
#include "Pixels.h"
#include "TestStage.h"

#include "scene/pitch/MatchPitch.h"
#include "scene/pitch/PitchDimensions.h"

#include <gtest/gtest.h>

namespace {

// Kicks the ball on the match pitch with a scripted swipe, lets it fly, then checks that the ball,
// the crossbar and the left post appear where the play camera projects them. The order matters:
// the kicker gets its ball and velocity before the swipe is queued, and the ball's position is
// read only after the flight frames.
constexpr float kFrame = 1.f / 45.f;

TEST(MatchPitchRender, KickedBallAndGoalFrameAppearWhereThePlayCameraProjectsThem) {
    pf::Engine engine(7);
    auto frontEnd = pixels::Offscreen(engine);
    ASSERT_TRUE(frontEnd) << "no offscreen GL context";
    pitch::MatchPitch m = pitch::BuildMatchPitch(engine);
    auto& kicker = engine.CreateObject("Kicker").Add<stage::KickOnRelease>();
    kicker.ball = m.ballBody;
    kicker.velocity = {0.6f, 4.5f, 17.f};
    m.ballTrail->SetTime(0.4f);
    pf::Camera& camera = *m.playCamera;

    // The swipe has to start on the ball, so its start is the ball's projected position and not a
    // fixed pixel.
    const pf::Vector3 spot = camera.WorldToScreenPoint(m.ball->GetTransform().Position());
    engine.Module<pf::Input>().QueueSwipe({spot.x, spot.y}, {spot.x + 20.f, spot.y + 280.f}, 5);
    engine.RunFrames(8, kFrame);
    ASSERT_EQ(kicker.kicks, 1);
    // 14 frames last about 0.31 s; at 17 units a second the ball covers about 5.3 units, enough
    // for the 4 required below.
    engine.RunFrames(14, kFrame);
    const pf::Vector3 ball = m.ball->GetTransform().Position();
    ASSERT_GT(ball.z, pitch::ball::kStartSpot.z + 4.f);

    const pixels::Picture p = pixels::Screenshot(*frontEnd, "pitch.png");
    ASSERT_EQ(p.width, 540);
    EXPECT_GT(pixels::DistinctColours(p), 8) << "blank picture";

    // The second point lies one unit beside the ball and must not change; otherwise a change
    // across the whole picture would pass as the ball.
    const pixels::Presence b =
        pixels::ObjectShowsAt(engine, *frontEnd, camera, *m.ball, ball, ball + pf::Vector3{1.f, 0.f, 0.f});
    EXPECT_TRUE(b.changedAtPoint) << "the ball is not where the camera projects it";
    EXPECT_FALSE(b.changedAway);

    const pf::Vector3 bar{-2.5f, pitch::goal::kCrossbarY, 0.f};
    const pixels::Presence c = pixels::ObjectShowsAt(engine, *frontEnd, camera, *m.crossbar, bar,
                                                     bar + pf::Vector3{0.f, -0.6f, 0.f});
    EXPECT_TRUE(c.changedAtPoint) << "the crossbar is not where the camera projects it";
    EXPECT_FALSE(c.changedAway);
    // Here the second point is half a unit inside the goal, next to the post.
    const pf::Vector3 post{-pitch::goal::kPostX, 1.f, 0.f};
    const pixels::Presence l = pixels::ObjectShowsAt(engine, *frontEnd, camera, *m.poleLeft, post,
                                                     post + pf::Vector3{0.5f, 0.f, 0.f});
    EXPECT_TRUE(l.changedAtPoint) << "the left post is not where the camera projects it";
    EXPECT_FALSE(l.changedAway);
}

} // namespace
