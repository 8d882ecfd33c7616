/*
 * Checks how the billboard components turn an object relative to the main camera, and how
 * csFloatText keeps a text label on its object. The tests place a tagged camera and an object, run
 * a frame and compare the resulting axes with directions worked out from the two positions.
 * Turning happens once a frame, so a moved or replaced camera shows its effect after the next
 * Frame call.
 */
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"
#include "presentation/csBillboard.h"
#include "presentation/csBillboardQuard.h"
#include "presentation/csBillboardQuardY.h"
#include "presentation/csBillboardQuardZ.h"
#include "presentation/csBillboardY.h"
#include "presentation/csFloatText.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr float kFrame = 1.f / 64.f;
// Eye minus object is (-2, 4, -13). No component is zero, so a kind that flattens an axis gives a
// different direction from one that does not.
const pf::Vector3 kEye{0.f, 5.f, -10.f};
const pf::Vector3 kAt{2.f, 1.f, 3.f};

void ExpectNear(const pf::Vector3& a, const pf::Vector3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-5f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-5f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-5f) << what;
}

pf::Camera& MainCamera(pf::Engine& e, const pf::Vector3& at) {
    pf::SceneObject& o = e.CreateObject("Main Camera");
    o.SetTag(pf::Camera::kMainTag);
    o.GetTransform().SetPosition(at);
    o.GetTransform().SetEulerAngles({0.f, 0.f, 20.f}); // rolled: its up is not the world's
    return o.Add<pf::Camera>();
}

struct BillboardCase {
    const char* name;
    std::function<void(pf::SceneObject&)> add;
    // Z kinds and Y kinds drop one component, so the vector is shorter than the full line to the
    // camera; the test normalises it before comparing.
    pf::Vector3 forward; // expected, before normalising
};

TEST(BillboardTest, EachKindTurnsToTheMainCameraItsOwnWay) {
    const pf::Vector3 toEye = kEye - kAt;
    const BillboardCase cases[] = {
        {"csBillboard", [](pf::SceneObject& o) { o.Add<csBillboard>(); }, toEye},
        {"csBillboardQuard", [](pf::SceneObject& o) { o.Add<csBillboardQuard>(); }, -toEye},
        {"csBillboardQuardY",
         [](pf::SceneObject& o) { o.Add<csBillboardQuardY>(); },
         {-toEye.x, 0.f, -toEye.z}},
        {"csBillboardQuardZ",
         [](pf::SceneObject& o) { o.Add<csBillboardQuardZ>(); },
         {-toEye.x, -toEye.y, 0.f}},
        {"csBillboardY", [](pf::SceneObject& o) { o.Add<csBillboardY>(); }, {toEye.x, 0.f, toEye.z}},
    };
    for (const BillboardCase& c : cases) {
        // A new engine for each kind keeps the camera and object of the previous case out of the
        // search for the main camera.
        pf::Engine engine{1};
        pf::Camera& cam = MainCamera(engine, kEye);
        pf::SceneObject& o = engine.CreateObject(c.name);
        o.GetTransform().SetPosition(kAt);
        c.add(o);
        engine.Frame(kFrame);
        ExpectNear(o.GetTransform().Forward(), pf::Normalized(c.forward), c.name);
        // This kind's forward lies in the xy plane and its up comes from the camera. The camera is
        // rolled by 20 degrees, so taking the world's up instead would fail here.
        if (std::string_view(c.name) == "csBillboardQuardZ") {
            // Turned within the plane facing along z, about the camera's up.
            EXPECT_NEAR(pf::Dot(o.GetTransform().Right(), cam.GetTransform().Up()), 0.f, 1e-5f);
        } else {
            EXPECT_NEAR(o.GetTransform().Right().y, 0.f, 1e-5f) << c.name << ": world up as up";
        }
    }
}

TEST(BillboardTest, BillboardsFollowAMovingCameraAndWaitWithoutOne) {
    pf::Engine engine{1};
    pf::SceneObject& o = engine.CreateObject("quad");
    o.GetTransform().SetPosition(kAt);
    o.Add<csBillboardY>();
    engine.Frame(kFrame);
    EXPECT_EQ(o.GetTransform().Rotation(), pf::Quaternion::Identity()) << "no main camera: left as it is";

    // The object stands at (2, 1, 3), so the line to this camera is (0, -1, 10); without its y
    // part it points along +z.
    pf::Camera& first = MainCamera(engine, {2.f, 0.f, 13.f}); // straight ahead along +z
    engine.Frame(kFrame);
    ExpectNear(o.GetTransform().Forward(), {0.f, 0.f, 1.f}, "ahead");
    // Now the line is (10, -1, 0), which flattens to +x.
    first.GetTransform().SetPosition({12.f, 0.f, 3.f});
    engine.Clock().SetTimeScale(0.f); // turning is per drawn frame, paused or not
    engine.Frame(kFrame);
    ExpectNear(o.GetTransform().Forward(), {1.f, 0.f, 0.f}, "moved");
    engine.Clock().SetTimeScale(1.f);

    // Another main camera takes over when the first is switched off.
    MainCamera(engine, {-8.f, 4.f, 3.f});
    // With the first camera's object off, the second at (-8, 4, 3) is the one found. The line to
    // it is (-10, 3, 0), so the quad turns to -x, which shows the camera is not fixed once found.
    first.Object().SetActive(false);
    engine.Frame(kFrame);
    ExpectNear(o.GetTransform().Forward(), {-1.f, 0.f, 0.f}, "switched");
}

TEST(BillboardTest, FloatTextLabelsFollowTheirObjectFacingAwayFromTheCamera) {
    pf::Engine engine{1};
    MainCamera(engine, {2.f, 9.f, -7.f});
    pf::SceneObject& o = engine.CreateObject("Keeper");
    o.GetTransform().SetPosition(kAt);
    o.Add<csFloatText>();
    engine.Frame(kFrame);
    // The label is an object of its own, named after its owner with "(Text)" added, so it has to
    // be looked up by name.
    pf::SceneObject* label = engine.FindObject("Keeper(Text)");
    ASSERT_NE(label, nullptr);
    const pf::TextMesh* text = label->Get<pf::TextMesh>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "Keeper");
    EXPECT_EQ(text->FontSize(), 12);
    EXPECT_EQ(label->GetTransform().LocalScale(), (pf::Vector3{0.5f, 0.5f, 0.5f}));
    o.GetTransform().SetPosition({2.f, 4.f, 0.f});
    engine.Frame(kFrame);
    EXPECT_EQ(label->GetTransform().Position(), (pf::Vector3{2.f, 4.f, 0.f}));
    // From the camera at (2, 9, -7) to the label at (2, 4, 0) the line is (0, -5, 7). Levelled, it
    // points along +z, away from the camera.
    ExpectNear(label->GetTransform().Forward(), {0.f, 0.f, 1.f}, "away from the camera, level");
}

} // namespace
