/*
 * Plays small scenes through the whole engine and checks which collision and trigger events the
 * objects hear. A test builds a World, adds its EventLog components before stepping, since a log
 * holds just what it has heard so far, then steps and counts entries by phase and other object.
 * Ball positions are checked as well where the scene should stop the ball or let it through.
 */
#include "PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace physics_test;
using pf::Vector3;

float DistanceToVerticalAxis(const Vector3& p, float axisX, float axisZ) {
    return std::hypot(p.x - axisX, p.z - axisZ);
}

// A goal post: a vertical capsule 6 cm thick, its axis at x = 0, z = 0.
pf::SceneObject& Post(World& w) {
    auto& post = w.engine.CreateObject("post");
    post.GetTransform().SetPosition({0.f, 1.25f, 0.f});
    auto& capsule = post.Add<pf::CapsuleCollider>();
    capsule.SetRadius(0.06f);
    capsule.SetHeight(2.5f);
    return post;
}

class FastBallAtPost : public ::testing::TestWithParam<float> {};

// At 30 m/s the ball moves 0.24 m a step, while at offset 0.14 its path overlaps the post for just
// 2 * sqrt(0.17^2 - 0.14^2) = 0.19 m, so looking for overlap at step ends alone could miss the
// hit.
TEST_P(FastBallAtPost, HitsOnceOnTheSurfaceAndNeverPassesThrough) {
    World w;
    auto& post = Post(w);
    auto& postLog = post.Add<EventLog>();
    const float offset = GetParam(); // sideways miss of the post's axis
    auto& ball = w.Ball({offset, 1.2f, -6.f}, {0.f, 0.f, 30.f});
    auto& ballLog = ball.Add<EventLog>();

    float closest = 1e9f;
    for (int i = 0; i < 150; ++i) {
        w.Steps(1);
        closest = std::fmin(closest, DistanceToVerticalAxis(ball.GetTransform().Position(), 0.f, 0.f));
    }

    EXPECT_EQ(postLog.Count("begin", "ball"), 1);
    EXPECT_EQ(ballLog.Count("begin", "post"), 1);
    // First points into the log's vector, so it is called after the last step, when no new entry
    // can move the storage.
    const auto* hit = postLog.First("begin");
    ASSERT_NE(hit, nullptr);
    ASSERT_FALSE(hit->contacts.empty());
    const Vector3 p = hit->contacts.front().point;
    EXPECT_NEAR(DistanceToVerticalAxis(p, 0.f, 0.f), 0.06f, 0.015f) << "contact point lies on the post";
    EXPECT_LT(p.z, 0.f) << "on the side the ball came from";
    // The ball's centre never gets inside the post by more than a centimetre or so.
    EXPECT_GT(closest, 0.06f + kBallRadius - 0.015f);
    if (offset == 0.f) {
        EXPECT_LT(ball.GetTransform().Position().z, 0.f) << "a head-on ball bounces back";
    }
}

// All three offsets are below 0.17 m, the radii of post and ball added, so each one must hit.
INSTANTIATE_TEST_SUITE_P(Offsets, FastBallAtPost, ::testing::Values(0.f, 0.09f, -0.14f));

TEST(ContactEvents, RollingBallStaysInOneGroundContact) {
    World w;
    auto& groundLog = w.ground.Add<EventLog>();
    auto& ball = w.Ball({0.f, kBallRadius, 0.f}, {0.f, 0.f, 8.f});
    ball.Get<pf::RigidBody>()->SetMaxAngularVelocity(9999.f); // free to roll, as a kicked ball is
    auto& ballLog = ball.Add<EventLog>();
    // 3 s at 8 m/s is at most about 24 m, still on the ground box, which reaches 40 m from the
    // origin.
    w.Steps(375);

    EXPECT_EQ(ballLog.Count("begin", "ground"), 1);
    EXPECT_EQ(ballLog.Count("end", "ground"), 0);
    EXPECT_EQ(groundLog.Count("begin", "ball"), 1);
    EXPECT_GT(ballLog.Count("stay", "ground"), 300);
    EXPECT_GT(ball.GetTransform().Position().z, 10.f) << "it really rolled";
}

TEST(ContactEvents, BouncingBallEndsAndBeginsEachBounce) {
    World w;
    auto& ball = w.Ball({0.f, 1.5f, 0.f});
    ball.Get<pf::SphereCollider>()->SetMaterial(pf::PhysicsMaterial::Make("bouncy", 0.5f, 0.8f));
    w.ground.Get<pf::BoxCollider>()->SetMaterial(pf::PhysicsMaterial::Make("bouncy", 0.5f, 0.8f));
    auto& log = ball.Add<EventLog>();
    w.Steps(200); // 1.6 s: the first bounce peaks well above the leave distance
    const int begins = log.Count("begin", "ground"), ends = log.Count("end", "ground");
    EXPECT_GE(begins, 2);
    // The run may stop in the air or on the ground, so the last begin may still lack its end: 3
    // begins go with 2 or 3 ends.
    EXPECT_GE(ends, begins - 1);
    EXPECT_LE(ends, begins);
}

// The wall's near face is at z = -0.1, where the contact point must lie. Relative velocity is the
// listener's minus the other's, from before the bounce: 10 - 0 for the ball, 0 - 10 for the wall.
TEST(ContactEvents, BeginCarriesTheApproachAndAContactNormalFacingTheListener) {
    World w;
    auto& wall = w.Box("wall", {0.f, 1.f, 0.f}, {4.f, 2.f, 0.2f});
    auto& wallLog = wall.Add<EventLog>();
    auto& ball = w.Ball({0.f, 1.f, -2.f}, {0.f, 0.f, 10.f});
    ball.Get<pf::RigidBody>()->SetUseGravity(false);
    auto& ballLog = ball.Add<EventLog>();
    w.Steps(40);

    const auto* forBall = ballLog.First("begin");
    const auto* forWall = wallLog.First("begin");
    ASSERT_TRUE(forBall && forWall);
    ASSERT_FALSE(forBall->contacts.empty());
    EXPECT_NEAR(forBall->contacts.front().normal.z, -1.f, 1e-3f) << "from the wall towards the ball";
    EXPECT_NEAR(forWall->contacts.front().normal.z, 1.f, 1e-3f);
    EXPECT_NEAR(forBall->relativeVelocity.z, 10.f, 0.05f);
    EXPECT_NEAR(forWall->relativeVelocity.z, -10.f, 0.05f);
    EXPECT_NEAR(forBall->contacts.front().point.z, -0.1f, 0.02f);
}

enum class SwitchWay { Collider, Object };

class SwitchedOff : public ::testing::TestWithParam<SwitchWay> {};

TEST_P(SwitchedOff, GivesNoContactAndSwitchedOnAgainDoes) {
    World w;
    auto& wall = w.Box("wall", {0.f, 1.f, 0.f}, {4.f, 2.f, 0.2f});
    // Sits on a child of the wall, to show that events are not passed down from the object with
    // the collider.
    auto& log = w.engine.CreateObject("listener", &wall.GetTransform()).Add<EventLog>();
    auto& wallLog = wall.Add<EventLog>();
    auto setOn = [&](bool on) {
        if (GetParam() == SwitchWay::Collider)
            wall.Get<pf::BoxCollider>()->SetEnabled(on);
        else
            wall.SetActive(on);
    };
    auto& ball = w.Ball({0.f, 1.f, -3.f});
    auto& body = *ball.Get<pf::RigidBody>();
    body.SetUseGravity(false);

    setOn(false);
    body.SetVelocity({0.f, 0.f, 10.f});
    // 60 steps at 10 m/s carry a free ball 4.8 m, from z = -3 to 1.8. Its position is checked too
    // because, in the Object way, the log is on the inactive object itself.
    w.Steps(60);
    EXPECT_GT(ball.GetTransform().Position().z, 1.f) << "passed where the wall was";
    EXPECT_EQ(wallLog.entries.size(), 0u);

    setOn(true);
    ball.GetTransform().SetPosition({0.f, 1.f, -3.f});
    body.SetVelocity({0.f, 0.f, 10.f});
    w.Steps(60);
    EXPECT_LT(ball.GetTransform().Position().z, 0.f) << "stopped by the wall";
    EXPECT_EQ(wallLog.Count("begin", "ball"), 1);
    EXPECT_EQ(log.entries.size(), 0u) << "a child object without the collider hears nothing";
}

INSTANTIATE_TEST_SUITE_P(Ways, SwitchedOff, ::testing::Values(SwitchWay::Collider, SwitchWay::Object));

TEST(TriggerEvents, OneBeginAndOneEndAndTheBallIsNotSlowed) {
    World w;
    auto& zone = w.Box("zone", {0.f, 1.f, 0.f}, {2.f, 2.f, 1.f});
    zone.Get<pf::BoxCollider>()->SetTrigger(true);
    auto& zoneLog = zone.Add<EventLog>();
    auto& ball = w.Ball({0.f, 1.f, -2.f}, {0.f, 0.f, 5.f});
    ball.Get<pf::RigidBody>()->SetUseGravity(false);
    auto& ballLog = ball.Add<EventLog>();
    // The ball overlaps the zone from z = -0.61 to 0.61, about 30 steps of 0.04 m, and has left it
    // well before the run ends.
    w.Steps(150);

    EXPECT_EQ(zoneLog.Count("trigger-begin", "ball"), 1);
    EXPECT_EQ(zoneLog.Count("trigger-end", "ball"), 1);
    EXPECT_GT(zoneLog.Count("trigger-stay", "ball"), 10);
    EXPECT_EQ(ballLog.Count("trigger-begin", "zone"), 1);
    EXPECT_EQ(ballLog.Count("trigger-end", "zone"), 1);
    EXPECT_EQ(zoneLog.Count("begin") + ballLog.Count("begin"), 0) << "no collision events for a trigger";
    EXPECT_FLOAT_EQ(ball.Get<pf::RigidBody>()->Velocity().z, 5.f);
}

TEST(TriggerEvents, ASolidColliderTurnedIntoATriggerLetsTheBallThrough) {
    World w;
    auto& wall = w.Box("wall", {0.f, 1.f, 0.f}, {4.f, 2.f, 0.2f});
    auto& log = wall.Add<EventLog>();
    auto& ball = w.Ball({0.f, 1.f, -2.f}, {0.f, 0.f, 10.f});
    ball.Get<pf::RigidBody>()->SetUseGravity(false);
    // Set once the wall, log and ball exist, but before the first step. The overlap lasts 0.42 m,
    // about five steps of 0.08 m.
    wall.Get<pf::BoxCollider>()->SetTrigger(true);
    w.Steps(60);
    EXPECT_GT(ball.GetTransform().Position().z, 1.f);
    EXPECT_EQ(log.Count("begin"), 0);
    EXPECT_EQ(log.Count("trigger-begin", "ball"), 1);
    EXPECT_EQ(log.Count("trigger-end", "ball"), 1);
}

// Destroys whatever it touches, inside the event.
class Destroyer : public pf::Component {
public:
    // Destroys the other object while the event is still being handed out, so the sender must cope
    // with one side vanishing midway.
    void OnCollisionBegin(const pf::Collision& c) override {
        ++hits;
        GetEngine().DestroyNow(*c.object);
    }
    int hits = 0;
};

TEST(ContactEvents, HandlersMayDestroyTheOtherSide) {
    World w;
    auto& wall = w.Box("wall", {0.f, 1.f, 0.f}, {4.f, 2.f, 0.2f});
    auto& destroyer = wall.Add<Destroyer>();
    auto& ball = w.Ball({0.f, 1.f, -1.f}, {0.f, 0.f, 10.f});
    ball.Get<pf::RigidBody>()->SetUseGravity(false);
    auto& ballLog = ball.Add<EventLog>(); // after the destroyer in event order: never called
    // Made while the ball lives. After the steps ball and ballLog refer to destroyed objects, so
    // the handle is what can still tell that the ball is gone.
    pf::Handle<pf::SceneObject> handle(&ball);
    w.Steps(30);
    EXPECT_EQ(destroyer.hits, 1);
    EXPECT_TRUE(handle.IsEmpty());
    (void)ballLog;
    EXPECT_EQ(w.physics.TouchingPairs(), 0u);
}

} // namespace
