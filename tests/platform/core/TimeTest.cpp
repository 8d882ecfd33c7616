/*
 * Checks how the engine's clock drives physics steps, delayed calls and timed waits. Frame times
 * are passed in by hand, so the results do not depend on how fast the test runs. The parameterised
 * test counts fixed steps under different scales and caps, and the others check which timers stop
 * with the time scale, the order of calls, cancelling and repetition.
 */
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

namespace {

class StepCounter : public pf::Component {
public:
    int steps = 0;
    int frames = 0;
    float lastStepDelta = 0;
    void OnPhysicsStep() override {
        ++steps;
        // During a step the clock must report the fixed step and not the frame's time; the test
        // compares it exactly.
        lastStepDelta = GetEngine().Clock().DeltaTime();
    }
    void OnFrame() override { ++frames; }
};

// One row of the step table: clock settings first, then how many frames of which length to run and
// the number of steps expected in total.
struct StepCase {
    float fixed;
    float maxDelta;
    float timeScale;
    float frameDelta;
    int frames;
    int expectedSteps;
};

class FixedStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(FixedStep, AccumulatesScaledTimeUnderTheMaximumFrameTime) {
    const StepCase c = GetParam();
    pf::Engine engine;
    engine.Clock().SetFixedDeltaTime(c.fixed);
    engine.Clock().SetMaximumDeltaTime(c.maxDelta);
    engine.Clock().SetTimeScale(c.timeScale);
    auto& counter = engine.CreateObject("c").Add<StepCounter>();
    // A frame of zero length gets the start hook out of the way without adding time to the count.
    engine.Frame(0.f); // start
    engine.RunFrames(c.frames, c.frameDelta);
    EXPECT_EQ(counter.steps, c.expectedSteps);
    if (counter.steps > 0) {
        EXPECT_EQ(counter.lastStepDelta, c.fixed);
    }
}

// For the carried remainder, 0.012 gives one step and leaves 0.004; the next frame makes 0.016, so
// two more, three in all. At half speed 0.016 counts as 0.008, one step a frame. In the last row
// sixty frames make one second, which holds 50 steps of 0.02.
INSTANTIATE_TEST_SUITE_P(Cases, FixedStep,
                         ::testing::Values(StepCase{0.008f, 0.2f, 1.f, 0.016f, 10, 20},  // two steps a frame
                                           StepCase{0.008f, 0.2f, 1.f, 0.012f, 2, 3},    // remainder carried
                                           StepCase{0.008f, 0.2f, 0.5f, 0.016f, 10, 10}, // slow motion
                                           StepCase{0.008f, 0.2f, 0.f, 0.016f, 10, 0},   // paused
                                           StepCase{0.008f, 0.2f, 1.f, 5.f, 1,
                                                    24}, // a stall is capped (0.2f < 25 * 0.008f)
                                           StepCase{0.02f, 1.f / 3.f, 1.f, 1.f / 60.f, 60, 50}));

TEST(Time, TimeScaleZeroHoldsInvokesAndRoutinesButNotRealTimeOnes) {
    pf::Engine engine;
    auto& owner = engine.CreateObject("o").Add<StepCounter>();
    int scaled = 0, real = 0, routineSteps = 0;
    owner.Invoke(0.5f, [&] { ++scaled; });
    engine.Invokes().InvokeRealtime(&owner, 0.5f, [&] { ++real; });
    owner.StartRoutine([](int& n) -> pf::Routine {
        co_await pf::WaitSeconds{0.25f};
        ++n;
        co_await pf::WaitRealSeconds{0.25f};
        ++n;
    }(routineSteps));
    engine.Clock().SetTimeScale(0.f);
    // One second of real time passes, enough for the real-time call due at 0.5 s. The routine
    // never reaches its real-time wait, because it is still held by the scaled one before it.
    engine.RunFrames(60, 1.f / 60.f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(routineSteps, 0);
    EXPECT_EQ(owner.steps, 0);
    engine.Clock().SetTimeScale(1.f);
    // Another second at normal speed covers the 0.5 s call and both 0.25 s waits.
    engine.RunFrames(60, 1.f / 60.f);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(routineSteps, 2);
    EXPECT_GT(owner.steps, 0);
}

TEST(Time, InvokesRunInDueOrderAndCancelByOwner) {
    pf::Engine engine;
    auto& a = engine.CreateObject("a").Add<StepCounter>();
    auto& b = engine.CreateObject("b").Add<StepCounter>();
    std::string order;
    a.Invoke(0.2f, [&] { order += "a2"; });
    b.Invoke(0.1f, [&] { order += "b1"; });
    b.Invoke(0.3f, [&] { order += "b3"; });
    // Due at the same moment as b1 but scheduled later, so it runs second: ties keep the order of
    // the calls.
    a.Invoke(0.1f, [&] { order += "a1"; });
    engine.RunFrames(15, 1.f / 60.f); // 0.25 s
    // At 0.25 s only b3, due at 0.3 s, is still waiting. Cancelling by owner removes it without
    // having to name it.
    b.CancelInvokes();
    engine.RunFrames(30, 1.f / 60.f);
    EXPECT_EQ(order, "b1a1a2");
}

TEST(Time, InvokeOfADestroyedOwnerNeverRuns) {
    pf::Engine engine;
    auto& o = engine.CreateObject("o");
    auto& c = o.Add<StepCounter>();
    bool ran = false;
    c.Invoke(0.1f, [&] { ran = true; });
    engine.Destroy(o);
    engine.RunFrames(20, 1.f / 60.f);
    EXPECT_FALSE(ran);
    // The entry itself must be gone, not merely skipped when it falls due.
    EXPECT_EQ(engine.Invokes().Count(), 0u);
}

TEST(Time, RepeatingInvokeKeepsItsRhythm) {
    pf::Engine engine;
    auto& c = engine.CreateObject("o").Add<StepCounter>();
    int calls = 0;
    c.InvokeRepeating(
        0.f, 0.25f, [&] { ++calls; }, "tick");
    // A delay of 0 makes the first call due at once. The extra frame beyond sixty leaves room for
    // rounding in the sum of the frame times.
    engine.RunFrames(61, 1.f / 60.f); // just over 1 s: at 0, .25, .5, .75, 1.0
    EXPECT_EQ(calls, 5);
    // The name given when scheduling is the key for cancelling this one call.
    c.CancelInvoke("tick");
    engine.RunFrames(60, 1.f / 60.f);
    EXPECT_EQ(calls, 5);
}

} // namespace
