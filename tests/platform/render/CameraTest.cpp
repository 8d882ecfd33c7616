/*
 * Checks that a camera's conversions between world, viewport and screen agree with its own
 * matrices, for perspective and orthographic views and for tall and wide screens. The screen size
 * comes from the engine's Display, which CameraWorld sets before a test asks for any conversion.
 * The last tests cover finding the main camera and the sizes Display accepts.
 */
#include "platform/render/Camera.h"
#include "platform/core/Engine.h"
#include "platform/log/EngineLog.h"
#include "platform/render/Display.h"

#include <gtest/gtest.h>

namespace {

using pf::Vector2;
using pf::Vector3;

struct CameraWorld {
    pf::Engine engine;
    pf::SceneObject& object = engine.CreateObject("camera");
    pf::Camera& camera = object.Add<pf::Camera>();

    // The camera is tilted and turned, so mixed-up axes or signs would show in the conversions.
    CameraWorld(int width, int height) {
        engine.Module<pf::Display>().SetSize(width, height);
        object.GetTransform().SetPosition({1.f, 1.7f, -25.f});
        object.GetTransform().SetEulerAngles({6.f, 10.f, 0.f});
        camera.SetFieldOfView(40.f);
    }
};

// Where the front end's projection puts a world point, in pixels.
Vector2 DrawnAt(const pf::Camera& camera, const Vector3& p) {
    // Dividing by w gives -1 to 1 across the view, which is then moved to 0 to 1 and scaled to the
    // pixel rectangle: 0 on a 1080 wide screen is pixel 540. The point must be in front of the
    // camera, or w is not positive.
    const pf::Vector4 clip =
        camera.ProjectionMatrix() * camera.ViewMatrix() * pf::Vector4(p.x, p.y, p.z, 1.f);
    const pf::Rect r = camera.PixelRect();
    return {r.x + (clip.x / clip.w * 0.5f + 0.5f) * r.width,
            r.y + (clip.y / clip.w * 0.5f + 0.5f) * r.height};
}

class Screens : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(Screens, ConversionsAgreeWithTheDrawnProjection) {
    CameraWorld w(GetParam().first, GetParam().second);
    for (const Vector3 p : {Vector3(0.f, 0.f, -15.f), Vector3(-4.f, 2.f, 0.f), Vector3(3.f, 0.1f, -20.f)}) {
        const Vector3 s = w.camera.WorldToScreenPoint(p);
        const Vector2 drawn = DrawnAt(w.camera, p);
        EXPECT_NEAR(s.x, drawn.x, 0.05f);
        EXPECT_NEAR(s.y, drawn.y, 0.05f);
        // s.z still holds the depth from the first conversion; without it a pixel would stand for
        // a whole line of points.
        const Vector3 back = w.camera.ScreenToWorldPoint(s);
        EXPECT_NEAR(pf::Distance(back, p), 0.f, 1e-4f);
        const pf::Ray ray = w.camera.ScreenPointToRay({s.x, s.y});
        const Vector3 toP = p - ray.origin;
        // With a direction of length one, the cross product's length is the distance from p to the
        // ray's line. The dot product below then rules out a ray pointing backwards.
        EXPECT_NEAR(pf::Magnitude(pf::Cross(toP, ray.direction)), 0.f, 1e-4f) << "the ray passes through p";
        EXPECT_GT(pf::Dot(toP, ray.direction), 0.f);
    }
}

INSTANTIATE_TEST_SUITE_P(PortraitAndLandscape, Screens,
                         ::testing::Values(std::make_pair(1080, 1920), std::make_pair(1920, 1080)));

TEST(Camera, ScreenCentreLooksAlongTheForwardAxisFromTheNearPlane) {
    CameraWorld w(1080, 1920);
    // Half of 1080 by 1920, the middle of the screen.
    const pf::Ray ray = w.camera.ScreenPointToRay({540.f, 960.f});
    const Vector3 forward = w.object.GetTransform().Forward();
    EXPECT_NEAR(pf::Dot(ray.direction, forward), 1.f, 1e-6f);
    EXPECT_NEAR(pf::Distance(ray.origin, w.object.GetTransform().Position() + forward * w.camera.NearClip()),
                0.f, 1e-5f);
    const Vector3 v = w.camera.WorldToViewportPoint(w.object.GetTransform().Position() + forward * 7.f);
    EXPECT_NEAR(v.x, 0.5f, 1e-5f);
    EXPECT_NEAR(v.y, 0.5f, 1e-5f);
    EXPECT_NEAR(v.z, 7.f, 1e-4f) << "z is the distance in front of the camera";
}

TEST(Camera, FieldOfViewIsVerticalOnAnyScreen) {
    for (const auto& [width, height] : {std::make_pair(1080, 1920), std::make_pair(1920, 1080)}) {
        CameraWorld w(width, height);
        // Looking straight along z makes atan2(y, z) the angle above the view axis. The top edge
        // must be at 20 degrees, half of the 40 set, whatever the width.
        w.object.GetTransform().SetEulerAngles({0.f, 0.f, 0.f});
        const Vector3 top =
            w.camera.ViewportToWorldPoint({0.5f, 1.f, 10.f}) - w.object.GetTransform().Position();
        EXPECT_NEAR(std::atan2(top.y, top.z) * pf::kRad2Deg, 20.f, 1e-3f);
    }
}

TEST(Camera, ViewportRectMapsOntoItsPartOfTheScreen) {
    CameraWorld w(1000, 2000);
    w.camera.SetViewportRect({0.5f, 0.25f, 0.5f, 0.5f});
    // The rectangle is given in shares of the screen: x = 0.5 * 1000, y = 0.25 * 2000, and a size
    // of 500 by 1000. Its centre is therefore pixel (750, 1000), and the depth of 3 passes through
    // unchanged.
    EXPECT_EQ(w.camera.PixelRect(), pf::Rect(500.f, 500.f, 500.f, 1000.f));
    EXPECT_FLOAT_EQ(w.camera.Aspect(), 0.5f);
    const Vector3 screen = w.camera.ViewportToScreenPoint({0.5f, 0.5f, 3.f});
    EXPECT_EQ(screen, Vector3(750.f, 1000.f, 3.f));
    EXPECT_EQ(w.camera.ScreenToViewportPoint(screen), Vector3(0.5f, 0.5f, 3.f));
}

TEST(Camera, OrthographicSizeIsHalfTheViewHeight) {
    CameraWorld w(1080, 1920);
    w.object.GetTransform().SetPosition({0.f, 0.f, -10.f});
    w.object.GetTransform().SetEulerAngles({0.f, 0.f, 0.f});
    w.camera.SetOrthographic(true);
    w.camera.SetOrthographicSize(4.f);
    const Vector3 corner = w.camera.ScreenToWorldPoint({1080.f, 1920.f, 10.f});
    // Half the width is the half height times the aspect: 4 * 1080 / 1920 = 2.25. The depth of 10
    // from z = -10 gives z = 0.
    EXPECT_NEAR(corner.x, 4.f * 1080.f / 1920.f, 1e-5f);
    EXPECT_NEAR(corner.y, 4.f, 1e-5f);
    EXPECT_NEAR(corner.z, 0.f, 1e-5f);
    const pf::Ray ray = w.camera.ScreenPointToRay({0.f, 0.f});
    // Even from a corner pixel the ray runs straight ahead, since orthographic rays are parallel.
    EXPECT_EQ(ray.direction, Vector3::Forward());
    const Vector2 drawn = DrawnAt(w.camera, {1.f, 2.f, 3.f});
    const Vector3 s = w.camera.WorldToScreenPoint({1.f, 2.f, 3.f});
    EXPECT_NEAR(s.x, drawn.x, 0.01f);
    EXPECT_NEAR(s.y, drawn.y, 0.01f);
}

TEST(Camera, FindMainTakesTheTaggedRunningCamera) {
    pf::Engine engine;
    EXPECT_EQ(pf::Camera::FindMain(engine), nullptr);
    engine.CreateObject("interface").Add<pf::Camera>();
    auto& play = engine.CreateObject("play");
    play.SetTag(pf::Camera::kMainTag);
    auto& camera = play.Add<pf::Camera>();
    EXPECT_EQ(pf::Camera::FindMain(engine), &camera);
    // With the tagged camera off the result is null; the untagged one does not stand in for it.
    camera.SetEnabled(false);
    EXPECT_EQ(pf::Camera::FindMain(engine), nullptr);
}

TEST(Display, RefusesEmptySizes) {
    pf::Engine engine;
    auto& display = engine.Module<pf::Display>();
    EXPECT_TRUE(display.IsPortrait());
    int warnings = 0;
    auto previous = pf::EngineLog::SetSink([&](pf::LogLevel, std::string_view) { ++warnings; });
    // A width of 0 is refused with one warning, and the former size stays.
    display.SetSize(0, 100);
    pf::EngineLog::SetSink(previous);
    EXPECT_EQ(display.Width(), 1080);
    EXPECT_EQ(warnings, 1);
    display.SetSize(2400, 1080);
    EXPECT_FALSE(display.IsPortrait());
}

} // namespace
