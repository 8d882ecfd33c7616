/*
 * Drives tweens through chosen time steps and checks the values they write, when they end and
 * which callbacks run. Many tests call Update directly with two equal deltas, so a step is exact;
 * others go through the fixture's Frames and Seconds, which run whole engine frames and so bring
 * the clock's time scale into play. Quarter and half second steps are exact in binary, which lets
 * results be compared for equality. The callbacks hold references to locals of the test body, so
 * no update may run after the body has returned.
 */
#include "TweenFixture.h"

#include <vector>

namespace {

// A float driven by a tween, recording every value it is given.
struct Probe {
    // The getter hands this to the tween as its start value, so tweens on a fresh Probe start from
    // 0.
    float value = 0;
    // One entry per setter call, so its size also tells how many updates wrote a value.
    std::vector<float> seen;
    // The returned lambda holds the Probe's address: the Probe must stay where it is and outlive
    // the updates of the tween.
    auto Get() {
        return [this] { return value; };
    }
    auto Set() {
        return [this](float v) {
            value = v;
            seen.push_back(v);
        };
    }
};

TEST_F(TweenTest, LinearValueTweenStepsAndCompletesOnTheLastStep) {
    Probe p;
    int completed = 0;
    // The end value is 2 over 1 second, so each quarter second adds 0.5. The start is not passed
    // in; it comes from the getter.
    pf::TweenHandle h =
        tweens.To<float>({}, p.Get(), p.Set(), 2.0f, 1.0f).SetEase(pf::Ease::Linear).OnComplete([&] {
            ++completed;
        });
    for (int i = 0; i < 3; ++i)
        tweens.Update(0.25f, 0.25f);
    EXPECT_EQ(p.seen, (std::vector<float>{0.5f, 1.0f, 1.5f}));
    EXPECT_EQ(completed, 0);
    // Three quarters of the time have passed, so the tween must still be running and OnComplete
    // must not have fired early.
    EXPECT_TRUE(h.IsPlaying());
    // The fourth quarter reaches exactly 1 second: the end value and the completion both belong to
    // this update, not to the one after it.
    tweens.Update(0.25f, 0.25f);
    EXPECT_EQ(p.value, 2.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(h) << "auto-kill empties the handle";
    tweens.Update(0.25f, 0.25f);
    // The fourth entry is the end value. An update after completion must not call the setter
    // again.
    EXPECT_EQ(p.seen.size(), 4u);
}

// None of these numbers is exact in binary and 0.37 s is no whole number of frames, so a start
// plus scaled difference could miss the end by a rounding error. The equality checks demand that
// the last step yields the end value itself.
TEST_F(TweenTest, AwkwardFloatsLandExactlyAfterManyFrames) {
    auto& t = MakeTransform();
    t.SetPosition({0.1f, -3.3f, 7.7f});
    const pf::Vector3 to{0.3f, 0.7f, 1.1f};
    tweens.Move(t, to, 0.37f).SetEase(pf::Ease::InOutSine);
    float last = 0, value = 0.123f;
    // OnUpdate copies what the setter has just stored. It must run after the setter, on the ending
    // frame too; otherwise last would keep the value of the frame before and miss 9.87.
    tweens.Value(0.123f, 9.87f, 1.3f, [&](float v) { value = v; }).OnUpdate([&] { last = value; });
    Seconds(1.5f);
    EXPECT_EQ(t.Position(), to);
    EXPECT_EQ(value, 9.87f);
    EXPECT_EQ(last, 9.87f);
}

TEST_F(TweenTest, IntegerTweensRoundAndEndExactly) {
    int n = 0;
    std::vector<int> seen;
    tweens
        .Value(0, 10, 1.0f,
               [&](int v) {
                   n = v;
                   seen.push_back(v);
               })
        .SetEase(pf::Ease::Linear);
    // 0.26 of the way from 0 to 10 is 2.6; cutting off the fraction would give 2 instead of 3.
    tweens.Update(0.26f, 0.26f);
    EXPECT_EQ(n, 3); // 2.6 rounds up
    // The total of 1.26 s overshoots the duration, and the surplus must not carry the value past
    // 10.
    tweens.Update(1.0f, 1.0f);
    EXPECT_EQ(n, 10);
}

// With a duration of 0, progress cannot be elapsed time divided by duration, so the first update
// has to go straight to the end value and complete once.
TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstUpdate) {
    Probe p;
    int completed = 0;
    tweens.To<float>({}, p.Get(), p.Set(), 5.0f, 0.0f).OnComplete([&] { ++completed; });
    EXPECT_EQ(p.value, 0.0f) << "nothing happens before the first update";
    tweens.Update(kFrame, kFrame);
    EXPECT_EQ(p.value, 5.0f);
    EXPECT_EQ(completed, 1);
}

// One row of the loop table: how the tween is set up and what it must have written and reported by
// the end.
struct LoopCase {
    pf::LoopMode mode;
    // A count of -1 loops without end.
    int loops;
    float step;                // frame time; duration 1, linear, from 0 to 2
    // Its length also sets how many updates the test makes, so a row that must complete needs
    // enough values to cover its whole running time.
    std::vector<float> values; // value after each frame
    // The last loop counts as well, so a finished tween reports as many as its loop count.
    int loopCompletes;         // after all frames
    bool complete;
};

class Loops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

// Compares the full record of writes with the table, so an update must write exactly once, even
// when it crosses several loop boundaries.
TEST_P(Loops, RunTheirCountAndEndOnTheRightValue) {
    const LoopCase c = GetParam();
    Probe p;
    int loopsDone = 0, completed = 0;
    pf::TweenHandle h = tweens.To<float>({}, p.Get(), p.Set(), 2.0f, 1.0f)
                            .SetEase(pf::Ease::Linear)
                            .SetLoops(c.loops, c.mode)
                            .OnLoopComplete([&] { ++loopsDone; })
                            .OnComplete([&] { ++completed; });
    for (std::size_t i = 0; i < c.values.size(); ++i)
        tweens.Update(c.step, c.step);
    EXPECT_EQ(p.seen, c.values);
    EXPECT_EQ(loopsDone, c.loopCompletes);
    EXPECT_EQ(completed, c.complete ? 1 : 0);
    // A completed tween leaves its handle inactive, while an endless one stays active after its
    // last listed frame.
    EXPECT_EQ(h.IsActive(), !c.complete);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Loops,
    ::testing::Values(
        // Restart: every loop from the start; a loop boundary shows the next loop's start.
        LoopCase{pf::LoopMode::Restart, 3, 0.5f, {1, 0, 1, 0, 1, 2}, 3, true},
        // Yoyo: back on odd loops; an even count ends on the start value.
        LoopCase{pf::LoopMode::Yoyo, 2, 0.5f, {1, 2, 1, 0}, 2, true},
        LoopCase{pf::LoopMode::Yoyo, 3, 0.5f, {1, 2, 1, 0, 1, 2}, 3, true},
        // Incremental: each loop continues from the last end.
        LoopCase{pf::LoopMode::Incremental, 3, 0.5f, {1, 2, 3, 4, 5, 6}, 3, true},
        // Endless loops never complete.
        LoopCase{pf::LoopMode::Yoyo, -1, 0.5f, {1, 2, 1, 0, 1, 2, 1, 0}, 4, false},
        // A frame longer than several loops ends each of them.
        LoopCase{pf::LoopMode::Restart, 4, 2.5f, {1, 2}, 4, true},
        LoopCase{pf::LoopMode::Restart, 1, 0.25f, {0.5f, 1, 1.5f, 2}, 1, true}));

// The way back must replay the eased curve in reverse. At 1.75 s it is 0.75 into loop two, which
// equals progress 0.25 and gives 0.25 squared, 0.0625. Easing the return as a new run from 1 to 0
// would give 1 - 0.5625 = 0.4375.
TEST_F(TweenTest, YoyoMirrorsTheEaseInTime) {
    Probe p;
    tweens.To<float>({}, p.Get(), p.Set(), 1.0f, 1.0f)
        .SetEase(pf::Ease::InQuad)
        .SetLoops(2, pf::LoopMode::Yoyo);
    tweens.Update(0.25f, 0.25f);
    const float forward = p.value; // InQuad(0.25)
    tweens.Update(1.5f, 1.5f);     // 0.75 into the way back: same place as 0.25 forward
    EXPECT_FLOAT_EQ(forward, 0.0625f);
    EXPECT_FLOAT_EQ(p.value, forward);
}

// The start value is read when the delay ends, not when the tween is made, and OnStart waits for
// that moment too.
TEST_F(TweenTest, DelayWaitsThenStartsFromWhereTheTargetIsThen) {
    auto& t = MakeTransform();
    int started = 0;
    tweens.LocalMove(t, {10, 0, 0}, 1.0f).SetEase(pf::Ease::Linear).SetDelay(0.5f).OnStart([&] {
        ++started;
    });
    tweens.Update(0.25f, 0.25f);
    EXPECT_EQ(t.LocalPosition(), pf::Vector3::Zero());
    EXPECT_EQ(started, 0);
    t.SetLocalPosition({4, 0, 0}); // something else moved it during the delay
    // The delay ends a quarter second into this frame; the rest carries over.
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(started, 1);
    // 0.75 s have passed, of which 0.5 were delay, so the tween is 0.25 in: from 4 towards 10
    // gives 5.5. A start taken at creation would give 2.5.
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 4.0f + 6.0f * 0.25f);
    tweens.Update(1.0f, 1.0f);
    EXPECT_EQ(t.LocalPosition().x, 10.0f);
    EXPECT_EQ(started, 1);
}

// The call comes at the end of each 1 s loop, at 3, 4 and 5 s. If the delay were repeated before
// every loop, the second call would not come until 6 s.
TEST_F(TweenTest, DelayRunsOnceBeforeTheFirstLoop) {
    Probe p;
    int loops = 0;
    tweens.DelayedCall(1.0f, [&] { ++loops; }).SetDelay(2.0f).SetLoops(3);
    // 2 s of delay and half of the first loop: nothing is due yet.
    tweens.Update(2.5f, 2.5f);
    EXPECT_EQ(loops, 0);
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(loops, 1);
    tweens.Update(1.0f, 1.0f);
    tweens.Update(1.0f, 1.0f);
    EXPECT_EQ(loops, 3);
    // The finished tween must also leave the engine's count, not just stop calling.
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// The offset of 1 is added to the position found after the delay, 5, and gives 6. Added to the
// position at creation, 2, it would give 3.
TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStartAtBeginTime) {
    auto& t = MakeTransform();
    t.SetPosition({2, 1, 0});
    tweens.Move(t, {1, 0, 0}, 1.0f).SetRelative().SetDelay(0.5f);
    t.SetPosition({5, 1, 0});
    Seconds(2.0f);
    EXPECT_EQ(t.Position(), (pf::Vector3{6, 1, 0}));
}

// From swaps the ends: the given 1000 becomes the start and the present 40 the end. The jump is
// written inside the From call, before any update, and touches y alone.
TEST_F(TweenTest, FromJumpsAtOnceAndRunsBackToThePresentValue) {
    auto& t = MakeTransform();
    t.SetLocalPosition({3, 40, 0});
    tweens.LocalMoveAxis(t, pf::TweenAxis::Y, 1000.0f, 0.5f).SetDelay(0.2f).From();
    EXPECT_EQ(t.LocalPosition(), (pf::Vector3{3, 1000, 0})) << "shown at the start even during the delay";
    // Twelve frames use up the 0.2 s delay and nothing more, so the start value must still be
    // showing.
    Seconds(0.2f);
    EXPECT_EQ(t.LocalPosition(), (pf::Vector3{3, 1000, 0}));
    Seconds(0.6f);
    EXPECT_EQ(t.LocalPosition(), (pf::Vector3{3, 40, 0}));
}

TEST_F(TweenTest, RelativeFromStartsAtAnOffsetFromThePresentValue) {
    auto& t = MakeTransform();
    t.SetLocalPosition({3, 40, 0});
    // SetRelative comes first in the chain, so the offset is known by the time From writes 40 +
    // 1000 = 1040.
    tweens.LocalMoveAxis(t, pf::TweenAxis::Y, 1000.0f, 0.5f).SetRelative().From();
    EXPECT_EQ(t.LocalPosition(), (pf::Vector3{3, 1040, 0}));
    Seconds(0.6f);
    EXPECT_EQ(t.LocalPosition(), (pf::Vector3{3, 40, 0}));
}

TEST_F(TweenTest, FromWorksForScaleAndColour) {
    auto& t = MakeTransform();
    tweens.Scale(t, 0.2f, 0.5f).From();
    EXPECT_EQ(t.LocalScale(), (pf::Vector3{0.2f, 0.2f, 0.2f}));
    pf::Color c{0.5f, 0.5f, 0.5f, 1};
    // Fade moves only the alpha: From writes 0 there at once and the tween returns to the 1 that
    // the getter gave. The three colour channels must come out unchanged.
    tweens
        .Fade(
            pf::TweenTarget::Key(&c), [&] { return c; }, [&](const pf::Color& v) { c = v; }, 0.0f, 0.5f)
        .From();
    EXPECT_EQ(c.a, 0.0f);
    Seconds(0.6f);
    EXPECT_EQ(t.LocalScale(), pf::Vector3::One());
    EXPECT_EQ(c, (pf::Color{0.5f, 0.5f, 0.5f, 1}));
}

// Two tweens drive the position of one transform at the same time. Each may write only its own
// axis; writing back a whole vector stored at its start would undo the other's work.
TEST_F(TweenTest, AxisTweensOfOneTransformRunTogether) {
    auto& t = MakeTransform();
    t.SetLocalPosition({1, 2, 3});
    tweens.LocalMoveAxis(t, pf::TweenAxis::X, 5.0f, 0.5f);
    tweens.LocalMoveAxis(t, pf::TweenAxis::Y, -5.0f, 1.0f);
    tweens.ScaleAxis(t, pf::TweenAxis::Y, 3.0f, 0.5f);
    Seconds(0.25f);
    // No tween runs on z, so it must be untouched, not merely close.
    EXPECT_EQ(t.LocalPosition().z, 3.0f);
    EXPECT_GT(t.LocalPosition().x, 1.0f);
    EXPECT_LT(t.LocalPosition().y, 2.0f);
    Seconds(1.0f);
    EXPECT_EQ(t.LocalPosition(), (pf::Vector3{5, -5, 3}));
    EXPECT_EQ(t.LocalScale(), (pf::Vector3{1, 3, 1}));
}

TEST_F(TweenTest, TimeScaleZeroHoldsGameTimeTweensWhileRealTimeOnesGoOn) {
    auto& a = MakeTransform("a");
    auto& b = MakeTransform("b");
    bool realCall = false, gameCall = false;
    tweens.Move(a, {1, 0, 0}, 0.5f);
    tweens.Move(b, {1, 0, 0}, 0.5f).SetRealTime();
    tweens.DelayedCall(0.25f, [&] { gameCall = true; });
    tweens.DelayedCall(0.25f, [&] { realCall = true; }).SetRealTime();
    // Set after the tweens were made: the scale acts on the frame's game delta, so it reaches
    // tweens that are already running.
    engine.Clock().SetTimeScale(0.0f);
    Seconds(1.0f);
    EXPECT_EQ(a.Position(), pf::Vector3::Zero());
    EXPECT_FALSE(gameCall);
    EXPECT_EQ(b.Position(), (pf::Vector3{1, 0, 0}));
    EXPECT_TRUE(realCall);
    EXPECT_TRUE(tweens.IsTweening(&a, true)) << "held, not paused or killed";

    engine.Clock().SetTimeScale(1.0f);
    // The held tween gets no credit for the second that passed. It needs its full 0.5 s from here,
    // and 0.6 s covers that.
    Seconds(0.6f);
    EXPECT_EQ(a.Position(), (pf::Vector3{1, 0, 0}));
    EXPECT_TRUE(gameCall);
}

TEST_F(TweenTest, SlowMotionAndPerTweenTimeScaleStretchAndSqueeze) {
    float slow = 0, fast = 0;
    tweens.Value(0.0f, 1.0f, 1.0f, [&](float v) { slow = v; }).SetEase(pf::Ease::Linear);
    tweens.Value(0.0f, 1.0f, 1.0f, [&](float v) { fast = v; }).SetEase(pf::Ease::Linear).SetTimeScale(2.0f);
    engine.Clock().SetTimeScale(0.5f);
    Frames(30); // half a second of real time
    // 30 frames are 0.5 s real and 0.25 s of game time. The second tween doubles that again to
    // 0.5. The tolerance allows for the rounding of thirty summed deltas.
    EXPECT_NEAR(slow, 0.25f, 1e-4f);
    EXPECT_NEAR(fast, 0.5f, 1e-4f);
}

// 1/60 is rounded as a float, so sixty of them need not add up to exactly 1. The tween must still
// end on frame 60 and not slip to 61.
TEST_F(TweenTest, OneSecondAtSixtyFramesEndsOnTheSixtiethFrame) {
    int completed = 0;
    tweens.Value(0.0f, 1.0f, 1.0f, [](float) {}).OnComplete([&] { ++completed; });
    Frames(59);
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, RotateTakesTheShortArcOrRunsTheAngles) {
    auto& a = MakeTransform("a");
    auto& b = MakeTransform("b");
    a.SetEulerAngles({0, 350, 0});
    b.SetEulerAngles({0, 0, 0});
    // From 350 to 10 degrees the short arc is 20 degrees, with 0 as its middle; the long way round
    // would pass 180.
    tweens.Rotate(a, pf::Vector3{0, 10, 0}, 1.0f).SetEase(pf::Ease::Linear);
    // 0 and 720 degrees are the same orientation, so a short arc would have nothing to turn. Euler
    // mode has to interpolate the angles, which puts y at 360 by half time.
    tweens.LocalRotate(b, pf::Vector3{0, 720, 0}, 1.0f, pf::RotateMode::Euler).SetEase(pf::Ease::Linear);
    tweens.Update(0.5f, 0.5f);
    EXPECT_TRUE(pf::Approximately(a.Rotation(), pf::Quaternion::Euler(0, 0, 0), 1e-4f))
        << "through 0, not 180";
    EXPECT_NEAR(b.LocalEulerAngles().y, 0.0f, 1e-2f) << "one whole turn by half time";
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(a.Rotation(), pf::Quaternion::Euler(0, 10, 0));
}

TEST_F(TweenTest, RelativeRotationTurnsFurther) {
    auto& t = MakeTransform();
    t.SetLocalEulerAngles({0, 90, 0});
    // 90 degrees plus a further 45 make 135. The end comes from combining rotations, hence the
    // small tolerance.
    tweens.LocalRotate(t, pf::Vector3{0, 45, 0}, 0.5f).SetRelative();
    Seconds(0.6f);
    EXPECT_TRUE(pf::Approximately(t.LocalRotation(), pf::Quaternion::Euler(0, 135, 0), 1e-5f));
}

TEST_F(TweenTest, TintRunsEveryChannel) {
    pf::Color c = pf::Color::White();
    tweens
        .Tint(
            pf::TweenTarget::Key(&c), [&] { return c; }, [&](const pf::Color& v) { c = v; },
            pf::Color{0.7f, 0.7f, 0.7f, 1}, 0.4f)
        .SetLoops(-1, pf::LoopMode::Yoyo)
        .SetEase(pf::Ease::Linear);
    tweens.Update(0.2f, 0.2f);
    // Halfway from 1 to 0.7.
    EXPECT_NEAR(c.r, 0.85f, 1e-5f);
    tweens.Update(0.2f, 0.2f);
    // A Yoyo turning point must show the exact end value, and 0.4 s later the exact start value
    // again.
    EXPECT_EQ(c, (pf::Color{0.7f, 0.7f, 0.7f, 1}));
    tweens.Update(0.4f, 0.4f);
    EXPECT_EQ(c, pf::Color::White());
}

} // namespace

namespace {

TEST_F(TweenTest, Vector2TweensMixBothComponents) {
    pf::Vector2 anchored{-1030, 190};
    tweens
        .To<pf::Vector2>(
            {}, [&] { return anchored; }, [&](const pf::Vector2& v) { anchored = v; }, pf::Vector2{-110, 190},
            0.4f)
        .SetEase(pf::Ease::InBack);
    // InBack first swings away from its goal, so the factor can be negative here. x only has to be
    // short of -110, while y, with equal ends, must stay at 190 whatever the factor is.
    tweens.Update(0.2f, 0.2f);
    EXPECT_LT(anchored.x, -110.0f);
    EXPECT_EQ(anchored.y, 190.0f);
    tweens.Update(0.2f, 0.2f);
    EXPECT_EQ(anchored, (pf::Vector2{-110, 190}));
}

// Completing by force has to work in any state: the move has barely begun and the value tween is
// still inside its 1 s delay, yet both must write their end values, run OnComplete and be counted.
TEST_F(TweenTest, KillAllWithCompleteFinishesEveryTween) {
    auto& a = MakeTransform("a");
    float v = 0;
    int completed = 0;
    tweens.Move(a, {1, 1, 1}, 3.0f).OnComplete([&] { ++completed; });
    tweens.Value(0.0f, 4.0f, 3.0f, [&](float x) { v = x; }).SetDelay(1.0f).OnComplete([&] { ++completed; });
    tweens.Update(0.1f, 0.1f);
    EXPECT_EQ(tweens.KillAll(true), 2);
    EXPECT_EQ(a.Position(), pf::Vector3::One());
    EXPECT_EQ(v, 4.0f);
    EXPECT_EQ(completed, 2);
}

} // namespace
