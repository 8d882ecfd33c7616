// The play camera's damping, field of view, follow glide and goal brake,
// through the camera manager on a real engine.
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "presentation/CameraManager.h"
#include "presentation/SmoothLookAt.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.f / 45.f;

class PlayCameraTest : public ::testing::Test {
protected:
    pf::Engine engine{3};
    pf::Camera* camera = nullptr;
    pf::Camera* overlay = nullptr;
    SmoothLookAt* look = nullptr;
    CameraManager* cameras = nullptr;

    PlayCameraTest() {
        // Portrait is set before the cameras exist, so the first frame gives the field of view of
        // 40 that the orientation test starts from.
        engine.Module<pf::Display>().SetSize(720, 1280);
        pf::Engine::WakeBatch batch(engine);
        pf::SceneObject& cam = engine.CreateObject("PlayCamera");
        cam.GetTransform().SetPosition({1.f, 1.7f, -27.f});
        camera = &cam.Add<pf::Camera>();
        look = &cam.Add<SmoothLookAt>();
        pf::SceneObject& ui = engine.CreateObject("Overlay");
        overlay = &ui.Add<pf::Camera>();
        overlay->SetOrthographic(true);
        // 60 differs from both the portrait 40 and the landscape 30, so a write to this
        // orthographic camera would show up.
        overlay->SetFieldOfView(60.f);
        cameras = &engine.CreateObject("CameraManager").Add<CameraManager>();
        cameras->_cameraMain = &cam;
        cameras->_camerasMain = {camera, overlay};
        cameras->CameraSmoothLookAt = look;
    }
    pf::Transform& Cam() { return camera->GetTransform(); }
    // Adding 0.5 rounds to the nearest frame count, so a quotient of 44.999 still gives 45 frames
    // for 1 s instead of 44.
    void Run(float seconds) { engine.RunFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
};

struct LerpCase {
    float t;
    float damping;
};

// Joins the camera fixture with a test parameter, so each LerpCase gets an engine and a camera
// manager of its own.
class DampLerp : public PlayCameraTest, public ::testing::WithParamInterface<LerpCase> {};

TEST_P(DampLerp, RunsFromTheMaximumAtZeroToTheMinimumAtOne) {
    // The damping is 5 - 4.87 x t with t held to 0..1. For t = 0.25 that is 5 - 1.2175 = 3.7825; t
    // = -0.5 counts as 0 and gives 5, and t = 1.5 counts as 1 and gives 0.13.
    cameras->SetCameraSmoothDampLerp(GetParam().t);
    EXPECT_NEAR(look->damping, GetParam().damping, 1e-6f);
}

// The kick controller hands over (z + L) / (z0 + L): 1 at the kick spot, 0 at the bend limit.
INSTANTIATE_TEST_SUITE_P(Fractions, DampLerp,
                         ::testing::Values(LerpCase{1.f, 0.13f}, LerpCase{0.5f, 2.565f},
                                           LerpCase{0.25f, 3.7825f}, LerpCase{0.f, 5.f}, LerpCase{-0.5f, 5.f},
                                           LerpCase{1.5f, 0.13f}));

TEST_F(PlayCameraTest, AFixedDampingIsCappedAtTheMaximum) {
    cameras->SetCameraSmoothDampingVal(10.f); // past the bend limit
    EXPECT_EQ(look->damping, 5.f);
    cameras->SetCameraSmoothDampingVal(3.f);
    EXPECT_EQ(look->damping, 3.f);
    // The cap is read at the time of the call, so raising it lets the same request of 10 through
    // up to 8.
    cameras->CameraSmoothDampingMaxVal = 8.f; // the tuning panel writes it directly
    cameras->SetCameraSmoothDampingVal(10.f);
    EXPECT_EQ(look->damping, 8.f);
}

TEST_F(PlayCameraTest, TheFieldOfViewFollowsTheOrientationAtTheNextReset) {
    engine.Frame(kFrame);
    EXPECT_EQ(camera->FieldOfView(), 40.f);
    engine.Module<pf::Display>().SetSize(1280, 720);
    engine.Frame(kFrame);
    EXPECT_EQ(camera->FieldOfView(), 40.f) << "not before the reset";
    // The new orientation is picked up here, not when the display changes size: landscape gives 30
    // where portrait gave 40.
    cameras->reset();
    EXPECT_EQ(camera->FieldOfView(), 30.f);
    EXPECT_EQ(overlay->FieldOfView(), 60.f) << "an orthographic camera is left alone";
}

TEST_F(PlayCameraTest, TheFollowGlidesAFifthOfTheWayToTheGoalAndUpToFive) {
    engine.Frame(kFrame);
    cameras->reset();
    const pf::Vector3 c = Cam().Position();
    cameras->MoveCameraWhenShoot();
    EXPECT_TRUE(cameras->_isCameraMoving);
    EXPECT_EQ(cameras->m_StartTweenPos, c);
    // x and z shrink to 0.8 of their start, a fifth of the way to the origin, while y goes to 5
    // whatever it was. A start at z = -27 ends at z = -21.6.
    const pf::Vector3 end{c.x * 0.8f, 5.f, c.z * 0.8f};
    EXPECT_EQ(cameras->m_EndTartetTweenPos, end);
    Run(1.f);
    const pf::Vector3 half = Cam().Position();
    EXPECT_NEAR(half.y, (1.7f + 5.f) / 2.f, 0.05f) << "linear over 2 s";
    cameras->MoveCameraWhenShoot(); // a second shot event in the same turn
    // 1.0 s + 1.1 s passes the 2 s the glide lasts. Had the second call started it again, the
    // camera would be just over half way through a new glide and not at the end.
    Run(1.1f);
    EXPECT_EQ(Cam().Position(), end) << "the glide was not restarted";
    EXPECT_FALSE(cameras->_tweenCamera);
}

TEST_F(PlayCameraTest, AGoalBrakesTheGlideATenthOfTheRestAndAMissLetsItRun) {
    engine.Frame(kFrame);
    cameras->reset();
    cameras->MoveCameraWhenShoot();
    Run(1.f);
    const pf::Vector3 at = Cam().Position();
    const pf::Vector3 end = cameras->m_EndTartetTweenPos;
    // A goal ends the running glide and starts a short brake from where the camera is. At half way
    // y is about 3.35 with 1.65 to go, so it stops near 3.35 + 0.165 = 3.515.
    cameras->EventFinishShootFN(true, Area::Normal);
    EXPECT_FALSE(cameras->_tweenCamera) << "the glide is killed";
    Run(1.f);
    const pf::Vector3 stop = at + (end - at) * 0.1f;
    EXPECT_LT(pf::Distance(Cam().Position(), stop), 1e-4f);
    EXPECT_FALSE(cameras->m_BreakTween);

    // Without the reset the next MoveCameraWhenShoot would count as a second shot of the same turn
    // and start no glide.
    cameras->reset();
    cameras->MoveCameraWhenShoot();
    cameras->EventFinishShootFN(false, Area::None);
    Run(2.1f);
    EXPECT_EQ(Cam().Position(), cameras->m_EndTartetTweenPos);
}

TEST_F(PlayCameraTest, TheGlideRunsOnGameTime) {
    engine.Frame(kFrame);
    cameras->reset();
    cameras->MoveCameraWhenShoot();
    const pf::Vector3 start = Cam().Position();
    engine.Clock().SetTimeScale(0.1f);
    Run(2.f); // 0.2 s of game time: a tenth of the glide
    // From y = 1.7 the glide has 3.3 to climb, so a tenth of it gives about 2.03. The tolerance
    // leaves room for a frame more or less.
    EXPECT_NEAR(Cam().Position().y, start.y + (5.f - start.y) * 0.1f, 0.02f);
    engine.Clock().SetTimeScale(0.f);
    const pf::Vector3 held = Cam().Position();
    Run(1.f);
    EXPECT_EQ(Cam().Position(), held);
}

} // namespace
