/*
 * Runs small physics scenes and checks where the bodies end up. A test builds its objects,
 * advances the world with Steps, then reads transforms, velocities or the entries of an EventLog.
 * Changes made between steps show in the steps that follow. The expected numbers rest on a step of
 * 0.008 seconds, so 125 steps make one second.
 */
#include "PhysicsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace physics_test;
using pf::Vector3;

TEST(RigidBody, KeepsItsMotionWhileOutOfTheWorld) {
    World w;
    auto& ball = w.Ball({0.f, 2.f, 0.f});
    auto& body = *ball.Get<pf::RigidBody>();
    body.SetUseGravity(false);
    body.SetVelocity({1.f, 0.f, 2.f});
    w.Steps(1);
    ASSERT_TRUE(body.IsSimulated());
    ball.SetActive(false);
    EXPECT_FALSE(body.IsSimulated());
    const Vector3 at = ball.GetTransform().Position();
    w.Steps(10);
    EXPECT_EQ(ball.GetTransform().Position(), at) << "a switched-off body does not move";
    EXPECT_EQ(body.Velocity(), Vector3(1.f, 0.f, 2.f));
    ball.SetActive(true);
    w.Steps(125);
    EXPECT_NEAR(ball.GetTransform().Position().z, at.z + 2.f, 1e-3f) << "and carries on where it stopped";
}

TEST(RigidBody, AngularVelocityIsCappedByItsMaximum) {
    World w;
    auto& body = *w.Ball({0.f, 2.f, 0.f}).Get<pf::RigidBody>();
    body.SetAngularVelocity({0.f, 100.f, 0.f});
    EXPECT_FLOAT_EQ(pf::Magnitude(body.AngularVelocity()), 7.f);
    // The speed must be set again after the cap is raised, because the first call already cut it
    // to the default of 7.
    body.SetMaxAngularVelocity(9999.f);
    body.SetAngularVelocity({0.f, 100.f, 0.f});
    w.Steps(1);
    EXPECT_NEAR(body.AngularVelocity().y, 100.f, 1.f);
}

TEST(RigidBody, MovingTheTransformTeleportsTheBody) {
    World w;
    auto& ball = w.Ball({0.f, kBallRadius, 0.f});
    w.Steps(5);
    ball.GetTransform().SetPosition({3.f, 1.f, -4.f});
    w.Steps(1);
    const Vector3 p = ball.Get<pf::RigidBody>()->Position();
    EXPECT_NEAR(p.x, 3.f, 1e-5f);
    EXPECT_NEAR(p.z, -4.f, 1e-5f);
    EXPECT_LT(p.y, 1.f) << "falling from there";
}

TEST(RigidBody, KinematicBodyWithoutGravityStaysPut) {
    World w;
    auto& ball = w.Ball({0.f, 2.f, 0.f});
    auto& body = *ball.Get<pf::RigidBody>();
    body.SetKinematic(true);
    w.Steps(50);
    EXPECT_EQ(ball.GetTransform().Position(), Vector3(0.f, 2.f, 0.f));
    body.SetKinematic(false);
    w.Steps(50);
    // 50 steps are 0.4 seconds, so the drop is 0.5 * 9.81 * 0.16 = 0.785 and y ends near 1.215.
    // The tolerance takes up the error of moving in steps.
    EXPECT_NEAR(ball.GetTransform().Position().y, 2.f - 0.5f * 9.81f * 0.4f * 0.4f, 0.02f) << "falls freely";
}

TEST(Colliders, FixedColliderFollowsItsTransform) {
    World w;
    auto& wall = w.Box("wall", {10.f, 1.f, 0.f}, {4.f, 2.f, 0.2f});
    auto& log = wall.Add<EventLog>();
    auto& ball = w.Ball({0.f, 1.f, -2.f}, {0.f, 0.f, 10.f});
    ball.Get<pf::RigidBody>()->SetUseGravity(false);
    w.Steps(2);
    wall.GetTransform().SetPosition({0.f, 1.f, 0.f}); // moved into the ball's path
    // At speed 10 these 40 steps would carry the ball 3.2 units, from about z = -1.84 to 1.36, so
    // ending below 0 shows that the wall stopped it.
    w.Steps(40);
    EXPECT_EQ(log.Count("begin", "ball"), 1);
    EXPECT_LT(ball.GetTransform().Position().z, 0.f);
}

TEST(Colliders, KinematicBodyPushesAndHearsContactsOfItsChildColliders) {
    World w;
    auto& keeper = w.engine.CreateObject("keeper");
    keeper.Add<pf::RigidBody>().SetKinematic(true);
    auto& keeperLog = keeper.Add<EventLog>();
    // The arm gets a collider but no body of its own, so its contacts belong to the body on its
    // parent, where the log sits.
    auto& arm = w.engine.CreateObject("arm", &keeper.GetTransform());
    arm.GetTransform().SetLocalPosition({0.f, 0.5f, 0.f});
    arm.Add<pf::BoxCollider>().SetSize({0.2f, 1.f, 0.2f});
    keeper.GetTransform().SetPosition({-1.f, 0.f, 0.f});

    auto& ball = w.Ball({0.f, kBallRadius, 0.f});
    ball.Get<pf::RigidBody>()->SetMaxAngularVelocity(9999.f);
    w.Steps(10);
    // One step follows each move, so 0.02 in 0.008 seconds makes the 2.5. In all, the arm goes
    // from x = -1 to -0.2.
    for (int i = 0; i < 40; ++i) { // sweeps the arm across at 2.5 m/s
        keeper.GetTransform().Translate({0.02f, 0.f, 0.f}, true);
        w.Steps(1);
    }
    EXPECT_EQ(keeperLog.Count("begin", "ball"), 1) << "the body's object hears its child collider";
    EXPECT_GT(ball.Get<pf::RigidBody>()->Velocity().x, 1.f) << "the moving arm pushed the ball along";
}

TEST(Colliders, ResizedAtRunTime) {
    World w;
    auto& ball = w.Ball({0.f, kBallRadius, 0.f});
    w.Steps(20);
    // A resting ball has its centre one radius above the ground, so its height reads back the
    // radius: 0.3 here, then 0.3 * 2 = 0.6 once scaled.
    ball.Get<pf::SphereCollider>()->SetRadius(0.3f);
    w.Steps(60);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.3f, 0.01f);
    ball.GetTransform().SetLocalScale({2.f, 2.f, 2.f}); // scale grows it too
    w.Steps(60);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.6f, 0.01f);
}

TEST(Colliders, LayersThatDoNotCollidePassThrough) {
    World w;
    // The pair is set as (0, 8) and read back as (8, 0), so its order does not count, and layer 8
    // still collides with itself.
    w.physics.SetLayersCollide(0, 8, false);
    auto& ball = w.Ball({0.f, 1.f, 0.f});
    ball.SetLayer(8);
    w.Steps(100);
    EXPECT_LT(ball.GetTransform().Position().y, -1.f) << "fell through the ground";
    EXPECT_FALSE(w.physics.LayersCollide(8, 0));
    EXPECT_TRUE(w.physics.LayersCollide(8, 8));
}

TEST(RigidBody, SeveralCollidersOnOneBodyMoveAsOne) {
    World w;
    auto& bar = w.engine.CreateObject("dumbbell");
    bar.GetTransform().SetPosition({0.f, 1.f, 0.f});
    auto& left = bar.Add<pf::SphereCollider>();
    left.SetRadius(0.2f);
    left.SetCenter({-0.5f, 0.f, 0.f});
    auto& right = bar.Add<pf::SphereCollider>();
    right.SetRadius(0.2f);
    right.SetCenter({0.5f, 0.f, 0.f});
    bar.Add<pf::RigidBody>();
    auto& log = w.ground.Add<EventLog>();
    w.Steps(250);
    EXPECT_NEAR(bar.GetTransform().Position().y, 0.2f, 0.01f) << "rests on both balls";
    // The centres were set at -0.5 and 0.5, so their distance stays 1 as long as both move as one
    // rigid piece.
    EXPECT_NEAR(pf::Distance(left.WorldShape().center, right.WorldShape().center), 1.f, 1e-4f);
    EXPECT_EQ(log.Count("begin", "dumbbell"), 2) << "each collider touches the ground on its own";
}

TEST(Colliders, FixedOnesNeverTouchEachOther) {
    World w;
    auto& box = w.Box("box", {0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}); // sunk into the ground
    auto& log = box.Add<EventLog>();
    w.Steps(10);
    // The two overlap from the start, so an empty log cannot be put down to distance.
    EXPECT_TRUE(log.entries.empty());
}

} // namespace
