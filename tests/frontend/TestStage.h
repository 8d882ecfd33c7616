// A small stage for the front end's tests and benchmark: grass, a goal frame
// and a ball in front of a camera, in flat colours (unlit) so the pixels the
// camera projection predicts can be checked exactly. A swipe's release kicks
// the ball towards the goal.
#pragma once

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace stage {

inline constexpr pf::Color kSky{0.2f, 0.4f, 0.8f, 1.f};
inline constexpr pf::Color kGrass{0.1f, 0.5f, 0.1f, 1.f};
inline constexpr pf::Color kPost{1.f, 1.f, 1.f, 1.f};
inline constexpr pf::Color kBall{1.f, 0.5f, 0.f, 1.f};
inline constexpr float kGoalHalfWidth = 3.72f;
inline constexpr float kCrossbarY = 2.5f;
inline constexpr float kBallRadius = 0.11f;
// The centre sits one radius above the ground plane at y = 0, so the ball starts resting on the
// grass, 22 units before the goal line at z = 0 and 5 units ahead of the camera at z = -27.
inline constexpr pf::Vector3 kBallSpot{0.f, kBallRadius, -22.f};
// At 18 units a second along z, the 22 units to the goal line take about 1.2 seconds if nothing
// slows the ball.
inline constexpr pf::Vector3 kKick{0.f, 5.f, 18.f};

// Sets the ball moving when the first finger is lifted.
class KickOnRelease : public pf::Component {
public:
    pf::Handle<pf::RigidBody> ball;
    pf::Vector3 velocity = kKick;
    int kicks = 0;
    void OnFrame() override {
        // Every touch of the frame is looked at, so two fingers that end in the same frame count
        // as two kicks. A kicker whose ball handle is empty does nothing and counts nothing.
        for (const pf::Touch& t : GetEngine().Module<pf::Input>().Touches())
            if (t.phase == pf::TouchPhase::Ended && ball) {
                ball->SetVelocity(velocity);
                ++kicks;
            }
    }
};

// Pointers into objects the engine created, null until Build fills them in. They are for use only
// while that engine and its objects exist.
struct Stage {
    pf::Camera* camera = nullptr;
    pf::SceneObject* ball = nullptr;
    pf::SceneObject* leftPost = nullptr;
    pf::SceneObject* crossbar = nullptr;
    KickOnRelease* kicker = nullptr;
};

// Makes one coloured primitive. The unlit shader keeps lights out of the result, so a test can
// compare a pixel with the constant passed as `color`.
inline pf::SceneObject& Solid(pf::Engine& e, const char* name, pf::PrimitiveMesh mesh, const pf::Color& color,
                              const pf::Vector3& at, const pf::Vector3& scale) {
    pf::SceneObject& o = e.CreateObject(name);
    o.GetTransform().SetPosition(at);
    o.GetTransform().SetLocalScale(scale);
    auto& r = o.Add<pf::MeshRenderer>();
    r.SetPrimitive(mesh);
    auto m = pf::Material::Make(std::string(name), "Unlit/Color");
    m->SetMainColor(color);
    r.SetSharedMaterial(m);
    return o;
}

inline Stage Build(pf::Engine& e) {
    Stage s;
    // Stays in scope until Build returns, so the batch spans all the objects made here and the
    // link from the kicker to its ball.
    pf::Engine::WakeBatch batch(e);
    pf::SceneObject& cam = e.CreateObject("Main Camera");
    cam.SetTag(pf::Camera::kMainTag);
    cam.GetTransform().SetPosition({0.f, 1.7f, -27.f});
    // Pitched so that ball and goal share the view. The ball lies about 17.6 degrees below the
    // horizon and so 11.6 below the view axis; the crossbar lies about 7.7 above it. Both fit in
    // the 20 degrees on either side that a vertical field of view of 40 gives.
    cam.GetTransform().SetEulerAngles({6.f, 0.f, 0.f});
    s.camera = &cam.Add<pf::Camera>();
    s.camera->SetFieldOfView(40.f);
    s.camera->SetClipPlanes(0.3f, 500.f);
    s.camera->SetBackgroundColor(kSky);

    pf::SceneObject& ground =
        Solid(e, "Ground", pf::PrimitiveMesh::Plane, kGrass, {0.f, 0.f, -20.f}, {80.f, 1.f, 80.f});
    ground.Add<pf::BoxCollider>().SetSize({1.f, 0.01f, 1.f});

    // The y scale acts as half the length: 1.25 around a centre at 1.25 runs from the ground to
    // 2.5, which is kCrossbarY. Change the three together.
    s.leftPost = &Solid(e, "PostLeft", pf::PrimitiveMesh::Cylinder, kPost, {-kGoalHalfWidth, 1.25f, 0.f},
                        {0.12f, 1.25f, 0.12f});
    Solid(e, "PostRight", pf::PrimitiveMesh::Cylinder, kPost, {kGoalHalfWidth, 1.25f, 0.f},
          {0.12f, 1.25f, 0.12f});
    s.crossbar = &Solid(e, "Crossbar", pf::PrimitiveMesh::Cylinder, kPost, {0.f, kCrossbarY, 0.f},
                        {0.12f, kGoalHalfWidth, 0.12f});
    // Lays the cylinder's long axis along x, so the bar reaches from -3.72 to 3.72 and meets both
    // posts.
    s.crossbar->GetTransform().SetEulerAngles({0.f, 0.f, 90.f});

    s.ball = &Solid(e, "Ball", pf::PrimitiveMesh::Sphere, kBall, kBallSpot,
                    pf::Vector3::One() * (2.f * kBallRadius));
    s.ball->SetTag("Ball");
    // The radius is in local units: 0.5 times the object's scale of 0.22 gives 0.11, the same as
    // kBallRadius.
    s.ball->Add<pf::SphereCollider>().SetRadius(0.5f);
    auto& body = s.ball->Add<pf::RigidBody>();
    body.SetMass(0.43f);
    auto& trail = s.ball->Add<pf::TrailRenderer>();
    trail.SetTime(0.3f);
    trail.SetWidths(0.15f, 0.f);
    trail.SetColors({1.f, 1.f, 1.f, 0.6f}, {1.f, 1.f, 1.f, 0.f});

    pf::SceneObject& rules = e.CreateObject("Kicker");
    s.kicker = &rules.Add<KickOnRelease>();
    s.kicker->ball = &body;
    return s;
}

} // namespace stage
