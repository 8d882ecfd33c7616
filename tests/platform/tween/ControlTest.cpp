/*
 * Exercises how tweens are killed, paused, restarted and completed, either through a handle or
 * through the tween engine by target or kind. Most tests step the tween engine directly with
 * Update; those that depend on object destruction or on the frame's tween phase run engine frames
 * instead. Counters and values captured by the callbacks show what ran and where the target was
 * left. The central rule is that a plain kill leaves a moved target in place and skips completion,
 * while a kill with completion first goes to the end value and then runs the completion callbacks.
 */
#include "TweenFixture.h"

#include <string>
#include <vector>

namespace {

TEST_F(TweenTest, KillLeavesTheTargetWhereItIsAndRunsNoCompletion) {
    auto& t = MakeTransform();
    int completed = 0;
    pf::TweenHandle h =
        tweens.Move(t, {10, 0, 0}, 1.0f).SetEase(pf::Ease::Linear).OnComplete([&] { ++completed; });
    // Half of a one-second linear move to x = 10 puts the target at x = 5, the value that must
    // survive the kill and the later update.
    tweens.Update(0.5f, 0.5f);
    h.Kill();
    EXPECT_FALSE(h);
    EXPECT_EQ(t.Position(), (pf::Vector3{5, 0, 0}));
    tweens.Update(1.0f, 1.0f);
    EXPECT_EQ(t.Position(), (pf::Vector3{5, 0, 0}));
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndRunsEveryCompletionInOrder) {
    auto& t = MakeTransform();
    std::vector<std::string> calls;
    // Three yoyo loops run 0 to 10, 10 to 0 and 0 to 10, so the final value is 10. With an even
    // number of loops it would be the start value.
    pf::Tween& tween = tweens.Move(t, {10, 0, 0}, 1.0f)
                           .SetLoops(3, pf::LoopMode::Yoyo)
                           .OnLoopComplete([&] { calls.push_back("loop"); })
                           .OnComplete([&] { calls.push_back("first"); })
                           .OnComplete([&] { calls.push_back("second"); });
    pf::TweenHandle h = tween;
    tweens.Update(0.3f, 0.3f);
    h.Kill(true);
    EXPECT_EQ(t.Position(), (pf::Vector3{10, 0, 0})) << "three yoyo loops end at the end value";
    // The kill comes during the first of three loops, yet the loop callback runs once, not once
    // per skipped loop, and it runs before the completions.
    EXPECT_EQ(calls, (std::vector<std::string>{"loop", "first", "second"}));
    EXPECT_FALSE(h);
    tweens.Update(1.0f, 1.0f);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(TweenTest, KillWithCompleteBeforeTheDelayEndsStillLandsOnTheEnd) {
    auto& t = MakeTransform();
    t.SetLocalScale({2, 2, 2});
    int completed = 0;
    // Only one of the three delay seconds has passed at the kill, so the scale has not begun to
    // change. Completing must still write the end value.
    pf::TweenHandle h = tweens.Scale(t, 0.5f, 1.0f).SetDelay(3.0f).OnComplete([&] { ++completed; });
    tweens.Update(1.0f, 1.0f);
    h.Kill(true);
    EXPECT_EQ(t.LocalScale(), (pf::Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillWithCompleteOfAnEndlessLoopEndsTheCurrentLoop) {
    float v = 0;
    int completed = 0;
    pf::TweenHandle h = tweens.Value(0.0f, 1.0f, 1.0f, [&](float x) { v = x; })
                            .SetLoops(-1, pf::LoopMode::Yoyo)
                            .OnComplete([&] { ++completed; });
    // An endless loop has no final end, so the current loop's end is used. The second yoyo loop
    // runs from 1 back to 0, hence the expected 0.
    tweens.Update(1.5f, 1.5f); // in the second loop, on the way back
    h.Kill(true);
    EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, CompletionCallbacksMayKillAndCreateTweensDuringTheUpdate) {
    auto& a = MakeTransform("a");
    auto& b = MakeTransform("b");
    auto& c = MakeTransform("c");
    auto& d = MakeTransform("d");
    pf::TweenHandle second, made;
    int secondDone = 0, madeDone = 0;
    // The first completes this frame; its callback kills the next one in the list
    // with completion, kills a later one without, and starts a new one.
    tweens.Move(a, {1, 0, 0}, 0.5f).OnComplete([&] {
        second.Kill(true);
        // c comes after a in the list and has not been stepped in this pass, so its kill must take
        // effect at once for c to stay at zero.
        tweens.Kill(&c);
        made = tweens.Move(d, {0, 0, 4}, 0.5f).OnComplete([&] { ++madeDone; });
    });
    second = tweens.Move(b, {2, 0, 0}, 5.0f).OnComplete([&] { ++secondDone; });
    tweens.Move(c, {3, 0, 0}, 5.0f);
    // Only a is due after 0.5 s. b reaches its end through the kill in a's callback, long before
    // its own five seconds are over.
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(a.Position(), (pf::Vector3{1, 0, 0}));
    EXPECT_EQ(b.Position(), (pf::Vector3{2, 0, 0}));
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(c.Position(), pf::Vector3::Zero()) << "killed before its first step";
    EXPECT_EQ(d.Position(), pf::Vector3::Zero()) << "a tween made during the update waits for the next";
    EXPECT_TRUE(made.IsPlaying());
    // a, b and c are gone, which leaves the tween that the callback made for d.
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(d.Position(), (pf::Vector3{0, 0, 4}));
    EXPECT_EQ(madeDone, 1);
}

TEST_F(TweenTest, KillAllFromInsideACompletion) {
    int later = 0;
    // These last 0.5, 1.5, 2.5, 3.5 and 4.5 s, so a 0.6 s update completes just the first of them
    // before the pass reaches the killer.
    for (int i = 0; i < 5; ++i)
        tweens.Value(0.0f, 1.0f, 0.5f + i, [](float) {}).OnComplete([&] { ++later; });
    tweens.Value(0.0f, 1.0f, 0.25f, [](float) {}).OnComplete([&] { tweens.KillAll(); });
    // The killer is last in the list and completes first (shortest).
    tweens.Update(0.6f, 0.6f);
    EXPECT_EQ(later, 1) << "the 0.5 s one completed earlier in the same pass";
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    // Ten seconds outlasts the longest of the tweens, so one that had survived KillAll would
    // complete here and raise the count.
    tweens.Update(10.f, 10.f);
    EXPECT_EQ(later, 1);
}

TEST_F(TweenTest, KillingItselfInsideItsCompletionKeepsTheOtherCompletions) {
    pf::TweenHandle h;
    int second = 0;
    // The callback captures h by reference and runs only in the later update, when h already holds
    // this tween. Killing it there must not cut short the list of completions being run.
    h = tweens.Value(0.0f, 1.0f, 0.1f, [](float) {}).OnComplete([&] { h.Kill(); }).OnComplete([&] {
        ++second;
    });
    tweens.Update(0.2f, 0.2f);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(h);
}

TEST_F(TweenTest, KillingItselfInsideAnUpdateStopsBeforeCompletion) {
    pf::TweenHandle h;
    int completed = 0;
    float v = 0;
    h = tweens.Value(0.0f, 1.0f, 0.1f, [&](float x) { v = x; }).OnUpdate([&] { h.Kill(); }).OnComplete([&] {
        ++completed;
    });
    // The 0.2 s step passes the 0.1 s duration, so the end value 1 is written first, then the
    // update callback kills the tween, and the completion that would follow is skipped.
    tweens.Update(0.2f, 0.2f);
    EXPECT_EQ(v, 1.0f);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, ACompletionMayStoreANewTweenInTheHandleBeingKilled) {
    auto& t = MakeTransform();
    pf::TweenHandle h;
    // The completion assigns to h while h.Kill(true) is still running on it. If Kill cleared the
    // handle after the callbacks, the new tween would be lost from it.
    h = tweens.Move(t, {1, 0, 0}, 1.0f).OnComplete([&] { h = tweens.Move(t, {0, 0, 0}, 1.0f); });
    h.Kill(true);
    ASSERT_TRUE(h) << "the handle holds the tween the completion made";
    EXPECT_TRUE(h.IsPlaying());
}

TEST_F(TweenTest, AnEmptyHandleIgnoresEveryCall) {
    // A default-constructed handle refers to no tween, and each call on it must do nothing.
    pf::TweenHandle h;
    h.Kill(true);
    h.Pause();
    h.Play();
    h.Restart();
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(h.IsPlaying());
}

TEST_F(TweenTest, PerTargetQueryPauseResumeAndKill) {
    auto& panel = MakeTransform("panel");
    auto& other = MakeTransform("other");
    int panelDone = 0;
    tweens.Scale(panel, 0.5f, 1.0f).SetEase(pf::Ease::Linear).OnComplete([&] { ++panelDone; });
    tweens.Move(other, {1, 0, 0}, 5.0f);
    EXPECT_TRUE(tweens.IsTweening(&panel));
    EXPECT_TRUE(tweens.IsTweening(&panel.Object())) << "an object key reaches its transform's tweens";
    EXPECT_FALSE(tweens.IsTweening(nullptr));

    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(tweens.Pause(&panel), 1);
    tweens.Update(0.25f, 0.25f);
    // The scale goes from 1 to 0.5 in one second, so 0.5 s gives 0.75. The paused 0.25 s does not
    // count; after resuming, 0.75 s of play gives 0.625.
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 0.75f) << "paused";
    EXPECT_TRUE(tweens.IsTweening(&panel));
    // With true as the second argument the query counts only playing tweens, so a paused one is
    // found by the plain query but not by this one.
    EXPECT_FALSE(tweens.IsTweening(&panel, true));
    EXPECT_EQ(tweens.Play(&panel), 1);
    tweens.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 0.625f);

    EXPECT_EQ(tweens.Kill(&panel), 1);
    EXPECT_FALSE(tweens.IsTweening(&panel));
    EXPECT_TRUE(tweens.IsTweening(&other)) << "other targets untouched";
    EXPECT_EQ(panelDone, 0);
}

TEST_F(TweenTest, APausedTweensCompletionNeverRunsWhenANewOneTakesOver) {
    // A pop on a panel that is shrinking pauses the shrink; the shrink's end step never runs.
    auto& panel = MakeTransform("panel");
    bool hidden = false;
    tweens.Scale(panel, 0.5f, 0.2f).OnComplete([&] { hidden = true; });
    tweens.Update(0.1f, 0.1f);
    tweens.Pause(&panel);
    // The pop starts from this scale, not from where the paused shrink stopped.
    panel.SetLocalScale({0.3f, 0.3f, 0.3f});
    tweens.Scale(panel, 1.0f, 0.3f);
    // Half a second is enough to finish both tweens if both ran, so hidden staying false shows
    // that the shrink is still paused.
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(panel.LocalScale(), pf::Vector3::One());
    EXPECT_FALSE(hidden);
    EXPECT_FALSE(tweens.IsTweening(&panel, true));
}

// A component with a colour to fade. Its address is a key of its own, separate from the object and
// the transform.
struct Tinted : pf::Component {
    pf::Color color = pf::Color::White();
};

TEST_F(TweenTest, KillingByObjectReachesTheTweensOfItsComponents) {
    auto& obj = engine.CreateObject("label");
    auto& tint = obj.Add<Tinted>();
    tweens.Scale(obj.GetTransform(), 2.0f, 1.0f);
    tweens.Fade(
        pf::TweenTarget::Of(tint), [&] { return tint.color; }, [&](const pf::Color& c) { tint.color = c; },
        0.0f, 1.0f);
    tweens.Value(
        0.0f, 1.0f, 1.0f, [](float) {}, pf::TweenTarget::Of(obj));
    EXPECT_TRUE(tweens.IsTweening(&obj));
    EXPECT_TRUE(tweens.IsTweening(&tint));
    EXPECT_EQ(tweens.Kill(&tint), 1) << "a component key reaches only its own tweens";
    // The fade is already gone, so the object key finds two: the scale on its transform and the
    // value tween bound to the object itself.
    EXPECT_EQ(tweens.Kill(&obj), 2);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, KillAllOfOneKindLeavesTheOthers) {
    auto& t = MakeTransform();
    tweens.Value(0.0f, 1.0f, 1.0f, [](float) {});
    tweens.Value(0.0f, 1.0f, 1.0f, [](float) {});
    tweens.Move(t, {1, 1, 1}, 1.0f);
    EXPECT_EQ(tweens.KillAll(pf::TweenKind::Value), 2);
    EXPECT_TRUE(tweens.IsTweening(&t));
}

TEST_F(TweenTest, ADestroyedTargetKillsItsTweenSilently) {
    auto& obj = engine.CreateObject("icon");
    // The address is taken now because obj can no longer be asked for its transform once it has
    // been destroyed.
    const pf::Transform* key = &obj.GetTransform();
    int updates = 0, completed = 0;
    tweens.Move(obj.GetTransform(), {1, 2, 3}, 1.0f).OnUpdate([&] { ++updates; }).OnComplete([&] {
        ++completed;
    });
    tweens.ShakePosition(obj.GetTransform(), 1.0f, 0.5f);
    Frames(3);
    EXPECT_EQ(updates, 3);
    engine.Destroy(obj); // at frame end
    // Destroy takes effect at the end of the frame, so the tween still gets its fourth update in
    // this frame before the target goes away.
    Frames(1);
    EXPECT_EQ(updates, 4);
    EXPECT_FALSE(tweens.IsTweening(key));
    // Seventy more frames outlast both one-second tweens, so a late completion would show up here.
    Frames(70);
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, KillWithCompleteOnADestroyedTargetDoesNotTouchIt) {
    auto& obj = engine.CreateObject("icon");
    int completed = 0;
    pf::TweenHandle h = tweens.Move(obj.GetTransform(), {1, 2, 3}, 1.0f).OnComplete([&] { ++completed; });
    // DestroyNow removes the object at once, so the kill finds the target already gone. Completion
    // is skipped although it was asked for, since there is nothing left to bring to the end value.
    engine.DestroyNow(obj);
    h.Kill(true);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(h);
}

TEST_F(TweenTest, RestartWithAutoKillOffPlaysAgainFromTheStart) {
    auto& t = MakeTransform();
    int completed = 0;
    pf::TweenHandle h =
        tweens.LocalMove(t, {4, 0, 0}, 1.0f).SetEase(pf::Ease::Linear).SetAutoKill(false).OnComplete([&] {
            ++completed;
        });
    tweens.Update(1.0f, 1.0f);
    EXPECT_EQ(completed, 1);
    // With auto kill off the finished tween stays reachable through its handle, but it no longer
    // counts as playing or as tweening its target.
    ASSERT_TRUE(h) << "kept after completing";
    EXPECT_FALSE(h.IsPlaying());
    EXPECT_FALSE(tweens.IsTweening(&t));
    h.Restart();
    // Restart puts the start value back at once, without waiting for an update.
    EXPECT_EQ(t.LocalPosition(), pf::Vector3::Zero());
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(t.LocalPosition(), (pf::Vector3{2, 0, 0}));
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(completed, 2);
    h.Kill();
    EXPECT_FALSE(h);
}

TEST_F(TweenTest, RepeatingDelayedCallRunsEveryLoopUntilKilled) {
    int beeps = 0;
    // Each loop repeats the one-second wait, so three seconds give three calls, and -1 keeps it
    // going until the kill.
    pf::TweenHandle beep = tweens.DelayedCall(1.0f, [&] { ++beeps; }).SetLoops(-1);
    Seconds(3.0f);
    EXPECT_EQ(beeps, 3);
    beep.Kill();
    Seconds(3.0f);
    EXPECT_EQ(beeps, 3);
}

TEST_F(TweenTest, ZeroDelayCallRunsInTheNextTweenPhase) {
    bool ran = false;
    // Even with no delay the callback does not run inside this call. It waits for the next frame,
    // so the caller can finish its own work first.
    tweens.DelayedCall(0.0f, [&] { ran = true; });
    EXPECT_FALSE(ran);
    Frames(1);
    EXPECT_TRUE(ran);
}

TEST_F(TweenTest, EngineTeardownWithLiveTweensIsQuiet) {
    // A second engine is used so that it can be destroyed inside the test while a move and a shake
    // are still running on its object.
    auto engine2 = std::make_unique<pf::Engine>();
    auto& tw = engine2->Module<pf::TweenEngine>();
    auto& t = engine2->CreateObject("x").GetTransform();
    int completed = 0;
    tw.Move(t, {1, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
    tw.ShakePosition(t, 1.0f, 1.0f);
    engine2->Frame(kFrame);
    engine2.reset();
    EXPECT_EQ(completed, 0);
}

} // namespace
