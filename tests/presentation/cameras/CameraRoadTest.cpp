// The match cameras in the main scene, through real turns and kicks: the turn
// camera behind the ball, the cut-away's preset view on the fourth kick, the
// shake about the camera's own pose, the lobby glide and the intro flight.
#include "presentation/support/MatchStage.h"

#include "foundation/csList_Cam_Taget.h"
#include "presentation/CameraManager.h"
#include "presentation/CameraProduceMotion.h"
#include "presentation/CameraShakeManager.h"
#include "presentation/csCameraEventMovement.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace presentation_test;
using road_test::kFrame;
using road_test::RoadWorld;

namespace {

// The camera the match is seen through. Position() on it is in the world, while the shake test
// reads LocalPosition(), relative to its parent.
pf::Transform& PlayCamera(RoadWorld& w) {
    return w.match.pitch.playCamera->GetTransform();
}

// minX and minZ go into the stage table as both minimum and maximum, which leaves the turn a
// single spot to choose. The table's signs are turned round on the pitch: "5" and "18" put the
// ball at x = -5, z = -18.
struct SpotCase {
    const char* minX;
    const char* minZ;
    pf::Vector3 ball;   // where the turn puts it (it settles onto the grass after)
    pf::Vector3 camera; // 5 m behind it on the line to the goal centre, 1.7 m up
    float yaw;          // degrees, the bearing from the ball to the goal centre
};

class TurnCamera : public ::testing::TestWithParam<SpotCase> {};

TEST_P(TurnCamera, StandsBehindTheBallTiltedSixDegreesDown) {
    const SpotCase& c = GetParam();
    RoadWorld w{StraightStage(
        {{"BallMinX", c.minX}, {"BallMaxX", c.minX}, {"BallMinZ", c.minZ}, {"BallMaxZ", c.minZ}})};
    w.StartStage(0);
    const pf::Vector3 ball = w.match.pitch.ball->GetTransform().Position();
    ASSERT_NEAR(ball.x, c.ball.x, 1e-4f);
    ASSERT_NEAR(ball.z, c.ball.z, 1e-4f);
    const pf::Vector3 at = PlayCamera(w).Position();
    EXPECT_NEAR(at.x, c.camera.x, 1e-3f);
    EXPECT_NEAR(at.y, c.camera.y, 1e-4f);
    EXPECT_NEAR(at.z, c.camera.z, 1e-3f);
    const pf::Vector3 angles = PlayCamera(w).EulerAngles();
    EXPECT_NEAR(angles.x, 6.f, 1e-3f);
    // The angle is brought into 0 to 360 before the comparison, so a bearing of -17.7447 degrees
    // reads as 342.2553.
    EXPECT_NEAR(std::fmod(angles.y + 360.f, 360.f), c.yaw, 1e-3f);
    // A roll of 359.9999 and one of 0.0001 are both nearly level; the shift by 180 makes them come
    // out on either side of 0 instead of a full turn apart.
    EXPECT_NEAR(std::fmod(angles.z + 180.f, 360.f) - 180.f, 0.f, 1e-3f);
    EXPECT_EQ(w.match.pitch.playCamera->FieldOfView(), 40.f) << "portrait";
}

// Take the second spot: the ball is 18.68 m from the goal centre, and 5 m more along that line
// scales its place by 1.2676, from (-5, -18) to (-6.3382, -22.8176). The yaw is the arctangent of
// 5 / 18, 15.5241 degrees. The spots cover the middle, both sides and a wide angle.
INSTANTIATE_TEST_SUITE_P(
    Spots, TurnCamera,
    ::testing::Values(SpotCase{"0", "20", {0, 0.16f, -20}, {0, 1.7f, -25}, 0.f},
                      SpotCase{"5", "18", {-5, 0.16f, -18}, {-6.3382f, 1.7f, -22.8176f}, 15.5241f},
                      SpotCase{"-8", "25", {8, 0.16f, -25}, {9.5239f, 1.7f, -29.7621f}, 342.2553f},
                      SpotCase{"15", "18", {-15, 0.16f, -18}, {-18.2009f, 1.7f, -21.8411f}, 39.8056f}));

// Each test has a world of its own with stage 0 already begun, so kicks are counted from zero and
// the camera starts from the turn's pose.
class CameraRoad : public ::testing::Test {
protected:
    RoadWorld w{StraightStage()};
    void SetUp() override { w.StartStage(0); }
    // Returns once the shot is over and the turn decided, so the next kick can follow directly. An
    // ASSERT that fails in here leaves just this helper, not the test that called it.
    void KickAndWaitTurn() {
        ASSERT_TRUE(w.Kick(kStraight));
        ASSERT_TRUE(w.RunUntil([&] { return !w.shoot().IsShoot(); }, 30.f));
    }
    // Any one of the preset views will do, as the test does not fix which is picked. Only the
    // position is compared, not the direction.
    bool AtAPresetView() {
        for (auto& view : w.match.cutAway->RandomPosCameraArr)
            if (pf::Distance(view->GetTransform().Position(), PlayCamera(w).Position()) < 1e-4f) return true;
        return false;
    }
};

TEST_F(CameraRoad, TheFourthKickCutsToAPresetViewThatAGoalDoesNotBrake) {
    for (int k = 0; k < 3; ++k) {
        KickAndWaitTurn();
        EXPECT_FALSE(AtAPresetView()) << "kick " << k + 1;
    }
    // The earlier kicks may have left entries in finishes, so the wait below looks for one more
    // than there were, which belongs to this kick.
    const std::size_t goals = w.finishes.size();
    // The fourth kick is swiped by hand because KickAndWaitTurn would return only after the turn,
    // when the cut-away is over.
    w.SwipeFromBall(kStraight, 12);
    ASSERT_TRUE(w.RunUntil([&] { return w.match.cutAway->m_ProduceMotionActive; }, 10.f));
    // The flag is seen first; the view is checked one frame later.
    w.engine.Frame(kFrame);
    EXPECT_TRUE(AtAPresetView());
    EXPECT_EQ(w.match.pitch.playCamera->FieldOfView(), 60.f);
    EXPECT_FALSE(w.match.cameras->_tweenCamera) << "the follow glide was stopped";
    ASSERT_TRUE(w.RunUntil([&] { return w.finishes.size() > goals; }, 20.f));
    ASSERT_TRUE(w.finishes.back().goal);
    EXPECT_FALSE(w.match.cameras->m_BreakTween) << "no brake while the cut-away holds the view";
    const pf::Vector3 held = PlayCamera(w).Position();
    w.Run(0.3f);
    // Exact equality: after the goal the cut-away's camera must not drift at all.
    EXPECT_EQ(PlayCamera(w).Position(), held);
    ASSERT_TRUE(w.RunUntil([&] { return !w.shoot().IsShoot(); }, 30.f));
    EXPECT_EQ(w.match.pitch.playCamera->FieldOfView(), 40.f) << "the next turn's camera";
    EXPECT_NEAR(PlayCamera(w).Position().z, -25.f, 1e-3f);
    EXPECT_FALSE(w.match.cutAway->ISProduceMotion);
}

TEST_F(CameraRoad, AGoalWithoutTheCutAwayBrakesTheGlide) {
    // With SlowMotionType at Max this kick is played without the cut-away, so the goal acts on the
    // follow glide itself.
    w.match.cutAway->SlowMotionType = E_SlowMotionType::Max;
    w.SwipeFromBall(kStraight, 12);
    ASSERT_TRUE(w.RunUntil([&] { return !w.finishes.empty(); }, 10.f));
    ASSERT_TRUE(w.finishes.back().goal);
    EXPECT_TRUE(w.match.cameras->m_BreakTween);
    // The brake is a passing state: it is set at the goal and must be gone 0.6 s later. By then
    // the camera has come to rest, and the next half second must not move it.
    w.Run(0.6f);
    EXPECT_FALSE(w.match.cameras->m_BreakTween);
    const pf::Vector3 stopped = PlayCamera(w).Position();
    w.Run(0.5f);
    EXPECT_EQ(PlayCamera(w).Position(), stopped);
}

TEST_F(CameraRoad, AShakeEndsAndStopsOnTheCamerasOwnPose) {
    pf::Transform& cam = PlayCamera(w);
    const pf::Vector3 rest = cam.LocalPosition();
    // With a rest pose at the origin, a shake that wrongly ended on zero would look just like one
    // that ended on the camera's own place.
    ASSERT_NE(rest, pf::Vector3::Zero()) << "the turn put the camera away from its parent's origin";
    CameraShakeManager& shake = *w.match.shake;

    shake.StopCameraShakeTween(); // nothing to stop: nothing moves
    EXPECT_EQ(cam.LocalPosition(), rest);

    shake.SetCameraShakeTween(E_CameraShakeType::Big);
    EXPECT_TRUE(shake.ISShakeTweenAni());
    w.Run(0.3f);
    EXPECT_NE(cam.LocalPosition(), rest);
    // The shake may carry the camera less than 0.72 m from its rest.
    EXPECT_LT(pf::Distance(cam.LocalPosition(), rest), 0.4f * 1.8f);
    // 1.1 s after its start the big shake has ended by itself. The pose must match exactly, or
    // repeated shakes would slowly carry the camera away.
    w.Run(0.8f);
    EXPECT_FALSE(shake.ISShakeTweenAni());
    EXPECT_EQ(cam.LocalPosition(), rest) << "the end puts it back";

    shake.SetCameraShakeTween(E_CameraShakeType::Small);
    // The small shake is cut off while still running, so here it is the stop, not the end, that
    // has to put the camera back.
    w.Run(0.2f);
    shake.StopCameraShakeTween(); // what every turn does
    EXPECT_EQ(cam.LocalPosition(), rest);
    EXPECT_FALSE(shake.ISShakeTweenAni());

    // Two requests that must start nothing: the type Max, and even a big shake while the hub is in
    // bonus mode. The short run at the end shows that no movement follows later either.
    shake.SetCameraShakeTween(E_CameraShakeType::Max);
    EXPECT_FALSE(shake.ISShakeTweenAni());
    w.hub().Mode = eMode::Bonus;
    shake.SetCameraShakeTween(E_CameraShakeType::Big);
    EXPECT_FALSE(shake.ISShakeTweenAni());
    w.Run(0.2f);
    EXPECT_EQ(cam.LocalPosition(), rest);
}

TEST_F(CameraRoad, TheLobbyCameraGlidesToTheViewpointTheScreenFlowAsksFor) {
    csCameraEventMovement* lobby = dynamic_cast<csCameraEventMovement*>(w.ui->CamRoomMov.Get());
    ASSERT_NE(lobby, nullptr);
    w.ui->movetoPlayerCam();
    // The index changes at once with the request, while ing stays true until the glide has
    // arrived. The position can therefore be compared only after the wait, but the index right
    // away.
    EXPECT_EQ(lobby->idxCur, static_cast<int>(eCam::Player));
    ASSERT_TRUE(w.RunUntil([&] { return !lobby->ing; }, 20.f));
    const auto& points = *lobby->Cam_Target;
    const pf::Vector3 goal = points.Cams[static_cast<std::size_t>(eCam::Player)]->Position();
    EXPECT_LT(pf::Distance(lobby->GetTransform().Position(), goal), 1e-3f);
    // A second request from the new viewpoint; just the chosen target is checked, not the flight
    // to it.
    w.ui->movetoStadiumCam();
    EXPECT_EQ(lobby->idxCur, static_cast<int>(eCam::Stadium));
}

TEST_F(CameraRoad, TheIntroFlightEndsOnTheTargetAndCallsBack) {
    int begun = 0, ended = 0, called = 0;
    // The two events are static and so outlive this test's world, while the lambdas refer to its
    // local counters. The delegates are tied to this object, which is switched off and destroyed
    // before the counters go.
    pf::SceneObject& owner = w.engine.CreateObject("IntroWatcher");
    CameraManager::EventBeginIntroMovement += pf::Delegate<void()>::Lambda(&owner, [&] { ++begun; });
    CameraManager::EventEndIntroMovement += pf::Delegate<void()>::Lambda(&owner, [&] { ++ended; });
    pf::SceneObject& target = w.engine.CreateObject("IntroTarget");
    target.GetTransform().SetPosition({0.f, 1.7f, -25.f});
    target.GetTransform().SetEulerAngles({6.f, 0.f, 0.f});
    w.match.cameras->introMovement([&] { ++called; }, &target.GetTransform());
    EXPECT_EQ(begun, 1);
    // The call itself puts the camera at the start of the flight, before any frame has run.
    EXPECT_LT(pf::Distance(PlayCamera(w).Position(), {0.f, 1.5f, -60.f}), 1e-4f);
    // Halfway through. The start is 1.5 m high and the target 1.7 m, so a straight flight would
    // never get above 3 m.
    w.Run(3.f);
    EXPECT_GT(PlayCamera(w).Position().y, 3.f) << "over the curve's raised middle";
    EXPECT_EQ(called, 0);
    // 6.1 s in all, enough for the flight to end; the callback and the end event must each have
    // come exactly once.
    w.Run(3.1f);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_LT(pf::Distance(PlayCamera(w).Position(), target.GetTransform().Position()), 1e-4f);
    EXPECT_TRUE(pf::Approximately(PlayCamera(w).Rotation(), target.GetTransform().Rotation(), 1e-4f));
    owner.SetActive(false);
    w.engine.Destroy(owner);
}

} // namespace
