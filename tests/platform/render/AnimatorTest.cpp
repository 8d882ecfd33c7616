/*
 * Drives an Animator through a small state machine and checks the current state and the pose it
 * writes to a child object. Most tests call Advance by hand to choose exact times, and the last
 * one goes through engine frames to bring in the game clock. Triggers, clip ends and Play are the
 * ways the state changes.
 */
#include "platform/render/Animator.h"
#include "platform/core/Engine.h"
#include "platform/log/EngineLog.h"

#include <gtest/gtest.h>

namespace {

using pf::AnimationClip;
using pf::AnimatorController;
using pf::Vector3;

// A keeper-like rig: "stand" loops a small sway of the body; "dive" throws the
// body 2 m sideways over 0.5 s and then gets up through "rise" back to "stand".
std::shared_ptr<AnimatorController> KeeperController() {
    auto stand = std::make_shared<AnimationClip>("stand", 1.f, true);
    stand->AddPositionTrack("Body",
                            {{0.f, {0.f, 1.f, 0.f}}, {0.5f, {0.f, 1.1f, 0.f}}, {1.f, {0.f, 1.f, 0.f}}});
    auto dive = std::make_shared<AnimationClip>("dive", 0.5f, false);
    dive->AddPositionTrack("Body", {{0.5f, {2.f, 0.5f, 0.f}}, {0.f, {0.f, 1.f, 0.f}}}); // given out of order
    dive->AddEulerTrack("Body", {{0.f, {0.f, 0.f, 0.f}}, {0.5f, {0.f, 0.f, -90.f}}});
    auto rise = std::make_shared<AnimationClip>("rise", 0.25f, false);
    rise->AddPositionTrack("Body", {{0.f, {2.f, 0.5f, 0.f}}, {0.25f, {2.f, 1.f, 0.f}}});

    auto c = std::make_shared<AnimatorController>();
    // The last field names the state that follows when the clip ends; "stand" loops and needs
    // none.
    c->AddState({"stand", stand, 1.f, ""});
    c->AddState({"dive", dive, 1.f, "rise"});
    c->AddState({"rise", rise, 1.f, "stand"});
    // An empty source state ties the transition to no particular state, so R_22 works from
    // "stand"; Center_Low is taken just in "rise".
    c->AddTransition({"", "R_22", "dive"});
    c->AddTransition({"rise", "Center_Low", "dive"});
    return c;
}

// Members are built in this order, so the child "Body", which the tracks name, exists before the
// controller is set.
struct Rig {
    pf::Engine engine;
    pf::SceneObject& keeper = engine.CreateObject("keeper");
    pf::Transform& body = engine.CreateObject("Body", &keeper.GetTransform()).GetTransform();
    pf::Animator& animator = keeper.Add<pf::Animator>();
    Rig() { animator.SetController(KeeperController()); }
};

TEST(Animator, StartsInTheDefaultStateAndLoopsIt) {
    Rig r;
    EXPECT_EQ(r.animator.CurrentState(), "stand");
    r.animator.Advance(0.25f);
    EXPECT_NEAR(r.body.LocalPosition().y, 1.05f, 1e-5f);
    r.animator.Advance(1.f);
    EXPECT_NEAR(r.body.LocalPosition().y, 1.05f, 1e-5f) << "a loop comes round to the same pose";
    // Counts whole loops too: 1.25 s of a 1 s clip gives 1.25, while the pose is that of 0.25.
    EXPECT_NEAR(r.animator.NormalizedTime(), 1.25f, 1e-5f);
}

TEST(Animator, TriggerStartsTheDiveThenItFlowsOnToTheNextStates) {
    Rig r;
    r.animator.SetTrigger("R_22");
    r.animator.Advance(0.25f);
    EXPECT_EQ(r.animator.CurrentState(), "dive");
    EXPECT_FALSE(r.animator.IsTriggerSet("R_22")) << "used by the transition";
    EXPECT_NEAR(r.body.LocalPosition().x, 1.f, 1e-5f);
    // Halfway to -90 is -45, read back as 315.
    EXPECT_NEAR(r.body.LocalEulerAngles().z, 315.f, 1e-3f);
    // 0.25 + 0.3 passes the dive's 0.5 s, and the next 0.3 outlasts the 0.25 s of "rise".
    r.animator.Advance(0.3f);
    EXPECT_EQ(r.animator.CurrentState(), "rise");
    r.animator.Advance(0.3f);
    EXPECT_EQ(r.animator.CurrentState(), "stand");
}

TEST(Animator, TriggerWithoutATransitionWaitsForOne) {
    Rig r;
    r.animator.Play("dive");
    r.animator.SetTrigger("Center_Low"); // only "rise" takes it
    r.animator.Advance(0.1f);
    EXPECT_EQ(r.animator.CurrentState(), "dive");
    EXPECT_TRUE(r.animator.IsTriggerSet("Center_Low"));
    r.animator.Advance(0.45f); // the dive ends: now in "rise"
    // The waiting trigger is taken on the first advance that starts in "rise".
    r.animator.Advance(0.01f);
    EXPECT_EQ(r.animator.CurrentState(), "dive");
}

TEST(Animator, PlayJumpsAtOnceAndUnknownStatesAreRefused) {
    Rig r;
    // The second argument is a share of the clip, so 1 is the dive's last pose, x = 2.
    r.animator.Play("dive", 1.f);
    EXPECT_NEAR(r.body.LocalPosition().x, 2.f, 1e-6f) << "the pose is applied at once";
    std::vector<std::string> lines;
    auto previous = pf::EngineLog::SetSink([&](pf::LogLevel, std::string_view t) { lines.emplace_back(t); });
    r.animator.Play("fly");
    // The sink refers to the local lines, so the former one is put back before the test can
    // return.
    pf::EngineLog::SetSink(previous);
    EXPECT_EQ(r.animator.CurrentState(), "dive");
    EXPECT_EQ(lines.size(), 1u);
}

TEST(Animator, SpeedAndGameTimeDriveIt) {
    Rig r;
    r.animator.SetSpeed(2.f);
    r.animator.Play("dive");
    r.engine.Frame(0.125f); // starts the component, then one frame at double speed
    // 0.125 s at double speed is 0.25 s of the state.
    EXPECT_NEAR(r.animator.StateTime(), 0.25f, 1e-5f);
    r.engine.Clock().SetTimeScale(0.f);
    r.engine.Frame(0.125f);
    EXPECT_NEAR(r.animator.StateTime(), 0.25f, 1e-5f) << "paused with the game";
}

} // namespace
