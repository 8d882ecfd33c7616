/*
 * Runs one busy scene twice and compares the ball's path bit by bit. Both runs build their own
 * World and make the same calls in the same order, so a difference can come only from the
 * simulation itself.
 */
#include "PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace physics_test;
using pf::Vector3;

// Three seconds of a bending, spinning, bouncing ball among a post, a wall and
// a sweeping kinematic bar; the ball's position after every step.
std::vector<Vector3> RunMatchLikeScene() {
    World w;
    auto bouncy = pf::PhysicsMaterial::Make("turf", 0.5f, 0.5f);
    w.ground.Get<pf::BoxCollider>()->SetMaterial(bouncy);
    auto& post = w.engine.CreateObject("post");
    post.GetTransform().SetPosition({0.3f, 1.25f, 8.f});
    auto& capsule = post.Add<pf::CapsuleCollider>();
    capsule.SetRadius(0.06f);
    capsule.SetHeight(2.5f);
    w.Box("wall", {-1.f, 1.f, 12.f}, {6.f, 2.f, 0.3f});
    auto& bar = w.engine.CreateObject("bar");
    bar.Add<pf::RigidBody>().SetKinematic(true);
    bar.Add<pf::BoxCollider>().SetSize({0.3f, 0.3f, 3.f});
    bar.GetTransform().SetPosition({-3.f, 0.3f, 4.f});

    auto& ball = w.Ball({0.f, 0.16f, 0.f}, {0.4f, 5.f, 24.f});
    ball.Get<pf::SphereCollider>()->SetMaterial(bouncy);
    auto& body = *ball.Get<pf::RigidBody>();
    body.SetMaxAngularVelocity(9999.f);
    body.SetAngularVelocity({0.f, 12.f, 0.f});
    body.SetDrag(0.1f);

    std::vector<Vector3> path;
    // 375 steps are 3 s. The bar moves and the ball's velocity changes before the step, so both
    // count in the position recorded after it. The bar travels 5.625 m, from x = -3 to 2.625.
    for (int i = 0; i < 375; ++i) {
        bar.GetTransform().Translate({0.015f, 0.f, 0.f}, true);
        Vector3 v = body.Velocity();
        v.x += 0.05f; // a bend each step, as the swipe gives
        body.SetVelocity(v);
        w.Steps(1);
        path.push_back(ball.GetTransform().Position());
    }
    return path;
}

TEST(Determinism, TwoRunsGiveBitIdenticalBallPositions) {
    const auto first = RunMatchLikeScene();
    const auto second = RunMatchLikeScene();
    ASSERT_EQ(first.size(), second.size());
    // Stricter than comparing floats, as even 0 and -0 differ here. It needs Vector3 to be plain
    // data without padding.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(Vector3)), 0);
    // Two runs with a ball that never moved would match as well, so the path must lead somewhere.
    EXPECT_NE(first.front(), first.back());
}

} // namespace
