// The developer camera controls: mouse pan, turn and zoom, finger pan, the
// five-finger return, and the pinch zoom.
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "presentation/csCamPinchZoom.h"
#include "presentation/csCamSimpleMove.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.f / 45.f;

// Members are built in the order declared, and input, object and camera come out of engine, so
// engine has to stay first. The orthographic size of 5 set in the constructor is the base for the
// 6 and the 10 expected by the zoom tests.
class DeveloperCameraTest : public ::testing::Test {
protected:
    pf::Engine engine{1};
    pf::Input& input = engine.Module<pf::Input>();
    pf::SceneObject& object = engine.CreateObject("Camera");
    pf::Camera& camera = object.Add<pf::Camera>();

    DeveloperCameraTest() {
        object.SetTag(pf::Camera::kMainTag);
        object.GetTransform().SetPosition({0, 2, -10});
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(5.f);
    }
};

TEST_F(DeveloperCameraTest, TheMouseTurnsAndZoomsAndStillPointerDoesNothing) {
    csCamSimpleMove& move = object.Add<csCamSimpleMove>();
    input.InjectMouseMove({100, 100});
    engine.Frame(kFrame);
    EXPECT_EQ(move.CamPanTouchOrigin, (pf::Vector3{0, 2, -10}));

    input.InjectMouseButton(0, true);
    engine.Frame(kFrame); // pressed, not moved
    EXPECT_EQ(object.GetTransform().Position(), (pf::Vector3{0, 2, -10}));
    // The pointer goes 10 px along x and -5 px along y, and the pan moves the camera the opposite
    // way by 0.04 a pixel: x = 0 - 10 x 0.04 = -0.4 and y = 2 + 5 x 0.04 = 2.2.
    input.InjectMouseMove({110, 95});
    engine.Frame(kFrame);
    const pf::Vector3 panned = object.GetTransform().Position();
    EXPECT_NEAR(panned.x, -0.4f, 1e-5f);
    EXPECT_NEAR(panned.y, 2.2f, 1e-5f);
    input.InjectMouseButton(0, false);
    engine.Frame(kFrame);

    input.InjectMouseButton(1, true);
    // Press and movement arrive in the same frame, and the movement still counts. At 0.1 a pixel,
    // 10 px take the size from 5 to 6.
    input.InjectMouseMove({110, 105}); // dy = 10
    engine.Frame(kFrame);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 6.f);
    input.InjectMouseButton(1, false);

    input.InjectMouseButton(2, true);
    input.InjectMouseMove({130, 105}); // dx = 20: 10 degrees about world up
    engine.Frame(kFrame);
    EXPECT_NEAR(object.GetTransform().EulerAngles().y, 10.f, 1e-3f);
    input.InjectMouseButton(2, false);
    engine.Frame(kFrame);
}

TEST_F(DeveloperCameraTest, FiveFingersPutTheCameraBackWhereItStarted) {
    object.Add<csCamSimpleMove>();
    engine.Frame(kFrame);
    input.InjectTouch(pf::TouchPhase::Began, {100, 100});
    engine.Frame(kFrame);
    input.InjectTouch(pf::TouchPhase::Moved, {120, 100});
    engine.Frame(kFrame);
    EXPECT_NEAR(object.GetTransform().Position().x, -3.f, 1e-4f) << "20 px x -0.15";
    // Finger 0 is still down, so ids 1 to 4 bring the count to five. The check after it is exact
    // because one frame restores the start position rather than easing towards it.
    for (int f = 1; f < 5; ++f)
        input.InjectTouch(pf::TouchPhase::Began, {200.f + 10.f * f, 100}, f);
    engine.Frame(kFrame);
    EXPECT_EQ(object.GetTransform().Position(), (pf::Vector3{0, 2, -10}));
}

TEST_F(DeveloperCameraTest, PinchingTheFingersToHalfTheirDistanceDoublesTheSize) {
    object.Add<csCamPinchZoom>();
    engine.Frame(kFrame);
    input.InjectTouch(pf::TouchPhase::Began, {100, 500}, 0);
    input.InjectTouch(pf::TouchPhase::Began, {500, 500}, 1);
    engine.Frame(kFrame);
    // The gap shrinks from 400 px to 200 px, so the size grows by 400 / 200: 5 x 2 = 10.
    input.InjectTouch(pf::TouchPhase::Moved, {200, 500}, 0);
    input.InjectTouch(pf::TouchPhase::Moved, {400, 500}, 1);
    engine.Frame(kFrame);
    EXPECT_NEAR(camera.OrthographicSize(), 10.f, 1e-4f);
    // A gap of 0 would put a zero under that ratio, so the size has to stay at the 10 already
    // reached.
    input.InjectTouch(pf::TouchPhase::Moved, {300, 500}, 0);
    input.InjectTouch(pf::TouchPhase::Moved, {300, 500}, 1);
    engine.Frame(kFrame);
    EXPECT_NEAR(camera.OrthographicSize(), 10.f, 1e-4f) << "fingers on one point keep the size";
}

} // namespace
