/*
 * Casts rays at known shapes and compares the hits with distances and normals worked out by hand,
 * then checks what a ray ignores. No test here steps the engine, so the physics world must take in
 * new, moved, relayered and disabled colliders by the time Raycast is called.
 */
#include "PhysicsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace physics_test;
using pf::Ray;
using pf::Vector3;

// When hits is false, distance and normal are not looked at.
struct RayCase {
    const char* name;
    Ray ray;
    bool hits;
    float distance;
    Vector3 normal;
};

class ShapeRays : public ::testing::TestWithParam<RayCase> {};

// A unit sphere at (0, 1, 5), a 2 x 2 x 2 box turned 45 degrees about y at
// (5, 1, 0) and a capsule along x (radius 0.5, 3 long) at (-5, 1, 0).
TEST_P(ShapeRays, HitExactlyWhereTheShapeIs) {
    World w;
    auto& sphere = w.engine.CreateObject("sphere");
    sphere.GetTransform().SetPosition({0.f, 1.f, 5.f});
    sphere.Add<pf::SphereCollider>().SetRadius(1.f);
    auto& box = w.Box("box", {5.f, 1.f, 0.f}, {2.f, 2.f, 2.f});
    box.GetTransform().SetEulerAngles({0.f, 45.f, 0.f});
    auto& capsule = w.engine.CreateObject("capsule");
    capsule.GetTransform().SetPosition({-5.f, 1.f, 0.f});
    auto& c = capsule.Add<pf::CapsuleCollider>();
    c.SetRadius(0.5f);
    c.SetHeight(3.f);
    c.SetDirection(pf::CapsuleCollider::Axis::X);

    const RayCase& rc = GetParam();
    const auto hit = w.physics.Raycast(rc.ray, 100.f);
    ASSERT_EQ(hit.has_value(), rc.hits) << rc.name;
    // A miss that was expected ends here, as there is no hit to read.
    if (!hit) return;
    EXPECT_NEAR(hit->distance, rc.distance, 1e-4f) << rc.name;
    EXPECT_NEAR(hit->normal.x, rc.normal.x, 1e-4f) << rc.name;
    EXPECT_NEAR(hit->normal.y, rc.normal.y, 1e-4f) << rc.name;
    EXPECT_NEAR(hit->normal.z, rc.normal.z, 1e-4f) << rc.name;
    EXPECT_NEAR(pf::Distance(hit->point, rc.ray.GetPoint(rc.distance)), 0.f, 1e-4f);
}

// The turned box has its corners this far from its centre along x and z. At z = 0.5 the slanted
// face is therefore met at x = 5 - (1.4142 - 0.5) = 5.5 - kDiag, about 4.086.
const float kDiag = 1.41421356f; // half the box's diagonal

// The end cap is met at x = -10 + 3.5 = -6.5, which is 1.5 from the capsule's centre, so the
// height of 3 includes the round caps. The "too far" ray does point at the sphere, but 204 m away
// against a limit of 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeRays,
    ::testing::Values(
        RayCase{"sphere front", Ray({0.f, 1.f, 0.f}, {0.f, 0.f, 1.f}), true, 4.f, {0.f, 0.f, -1.f}},
        RayCase{"down onto the ground", Ray({2.f, 10.f, 2.f}, {0.f, -1.f, 0.f}), true, 10.f, {0.f, 1.f, 0.f}},
        RayCase{"turned box face",
                Ray({0.f, 1.f, 0.5f}, {1.f, 0.f, 0.f}),
                true,
                5.5f - kDiag,
                {-0.70710678f, 0.f, 0.70710678f}},
        RayCase{"capsule side", Ray({-5.f, 1.f, -3.f}, {0.f, 0.f, 1.f}), true, 2.5f, {0.f, 0.f, -1.f}},
        RayCase{"capsule end cap", Ray({-10.f, 1.f, 0.f}, {1.f, 0.f, 0.f}), true, 3.5f, {-1.f, 0.f, 0.f}},
        RayCase{"into the sky", Ray({0.f, 1.f, 0.f}, {0.f, 1.f, 0.f}), false, 0.f, {}},
        RayCase{"too far", Ray({0.f, 1.f, -200.f}, {0.f, 0.f, 1.f}), false, 0.f, {}}),
    [](const auto& info) {
        // GoogleTest allows no spaces in test names, so they become underscores.
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST(Raycast, SkipsTriggersMaskedLayersAndShapesItStartsIn) {
    World w;
    auto& zone = w.Box("zone", {0.f, 1.f, 2.f}, {2.f, 2.f, 1.f});
    zone.Get<pf::BoxCollider>()->SetTrigger(true);
    auto& wall = w.Box("wall", {0.f, 1.f, 6.f}, {2.f, 2.f, 1.f});
    const Ray ray({0.f, 1.f, 0.f}, {0.f, 0.f, 1.f});

    auto hit = w.physics.Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Name(), "wall");
    // The last argument lets triggers count, and the zone at z = 1.5 is nearer than the wall at
    // 5.5.
    hit = w.physics.Raycast(ray, 100.f, pf::kDefaultRayLayers, true);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Name(), "zone");

    wall.SetLayer(pf::kLayerIgnoreRays);
    hit = w.physics.Raycast(ray);
    EXPECT_FALSE(hit) << "the ground is below the ray, the wall on an ignored layer";
    // All layers brings the wall back, while the nearer zone is still skipped as a trigger.
    hit = w.physics.Raycast(ray, 100.f, pf::kAllLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Name(), "wall");

    EXPECT_FALSE(w.physics.Raycast(Ray({0.f, 1.f, 6.f}, {0.f, 0.f, 1.f}), 100.f, pf::kAllLayers))
        << "starting inside the wall";
    wall.Get<pf::BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(w.physics.Raycast(ray, 100.f, pf::kAllLayers));
}

TEST(Raycast, ReportsTheBodyOfTheColliderHit) {
    World w;
    auto& ball = w.Ball({0.f, 1.f, 3.f});
    const auto hit = w.physics.Raycast(Ray({0.f, 1.f, 0.f}, {0.f, 0.f, 1.f}));
    ASSERT_TRUE(hit);
    // The ray meets the sphere collider, but the hit also names the body on the same object.
    EXPECT_EQ(hit->rigidBody, ball.Get<pf::RigidBody>());
    EXPECT_NEAR(hit->distance, 3.f - kBallRadius, 1e-5f);
}

} // namespace
