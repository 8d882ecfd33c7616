// The real match of the main scene drawn offscreen after a scripted kick: the
// stage is entered the way the flow enters it, a swipe from the ball kicks
// through the game's own kick controller, and the picture shows the ball and
// the goal frame where the play camera projects them.
#include "Pixels.h"

#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"
#include "play/csStatic.h"
#include "scene/MainGameScene.h"
#include "scene/pitch/PitchDimensions.h"
#include "ui/csUIControl.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.f / 45.f;

TEST(MainMatchRender, AKickedBallAndTheGoalFrameAppearWhereThePlayCameraProjectsThem) {
    pf::Engine engine(7);
    auto frontEnd = pixels::Offscreen(engine);
    ASSERT_TRUE(frontEnd) << "no offscreen GL context";
    scene::MainGameScene s = scene::BuildMainGame(engine);
    engine.Frame(kFrame);
    ASSERT_TRUE(engine.Module<pf::UiSystem>().Click("StartButton")) << "the title's start button";
    engine.RunFrames(60, kFrame);
    // What the stage map's button, the begin panel and the start signal do.
    s.match.hub->SetCurrentMissionSetting(0);
    s.ui->selectSingleRoomInMission();
    engine.Frame(kFrame);
    s.ui->selectPlayingMission_clickPlay();
    engine.Frame(kFrame);
    s.ui->selectPlayingMission_inGameUI();
    engine.RunFrames(90, kFrame); // the fade back from black

    const pitch::MatchPitch& m = s.match.pitch;
    pf::Camera& camera = *m.playCamera;
    const pf::Vector3 spot = m.ball->GetTransform().Position();
    const pf::Vector3 from = camera.WorldToScreenPoint(spot);
    engine.Module<pf::Input>().QueueSwipe({from.x, from.y}, {from.x, from.y + 300.f}, 12);
    bool flying = false;
    for (int i = 0; i < 3 * 45 && !flying; ++i) {
        engine.Frame(kFrame);
        flying = m.ball->GetTransform().Position().z > spot.z + 6.f;
    }
    ASSERT_TRUE(flying) << "the swipe did not kick the ball";

    const pixels::Picture p = pixels::Screenshot(*frontEnd, "match.png");
    ASSERT_EQ(p.width, 540);
    ASSERT_EQ(p.height, 960);
    EXPECT_GT(pixels::DistinctColours(p), 8) << "blank picture";

    const pf::Vector3 ball = m.ball->GetTransform().Position();
    const pixels::Presence b =
        pixels::ObjectShowsAt(engine, *frontEnd, camera, *m.ball, ball, ball + pf::Vector3{1.f, 0.f, 0.f});
    EXPECT_TRUE(b.changedAtPoint) << "the ball is not where the camera projects it";
    EXPECT_FALSE(b.changedAway);
    const pf::Vector3 bar{-2.5f, pitch::goal::kCrossbarY, 0.f};
    const pixels::Presence c = pixels::ObjectShowsAt(engine, *frontEnd, camera, *m.crossbar, bar,
                                                     bar + pf::Vector3{0.f, -0.6f, 0.f});
    EXPECT_TRUE(c.changedAtPoint) << "the crossbar is not where the camera projects it";
    EXPECT_FALSE(c.changedAway);
}

} // namespace
