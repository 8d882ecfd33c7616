/*
 * Runs track scrollers in a small engine and checks where they stand after counted frames. A
 * parent on the track object reads its range from a begin and an end transform, and the runners,
 * child objects of the track, take that range and the parent's speed to move along their own axis.
 * The parent must wake after both ends are set, and a runner needs one frame to start before a
 * test overwrites its position. Frame and step lengths are powers of two, so many sums come out
 * exact and are compared without a tolerance.
 */
#include "platform/core/Engine.h"
#include "platform/log/EngineLog.h"
#include "presentation/csScrollerParent.h"
#include "presentation/csScrollerXdec.h"
#include "presentation/csScrollerXinc.h"
#include "presentation/csScrollerZdec.h"
#include "presentation/csScrollerZinc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.f / 64.f;
constexpr float kStep = 1.f / 128.f; // two physics steps a frame

// The member order matters: the initializer of parent calls MakeTrack, which uses engine and
// track, so both must be declared above it.
class ScrollerTest : public ::testing::Test {
protected:
    pf::Engine engine{2};
    pf::SceneObject& track = engine.CreateObject("Track");
    csScrollerParent& parent = MakeTrack();

    ScrollerTest() { engine.Clock().SetFixedDeltaTime(kStep); }
    // The mode is static and outlives the engine, so it goes back to 1 here; otherwise the mode a
    // test leaves behind would change the step size in the tests after it.
    ~ScrollerTest() override { csScrollerParent::mode = 1; }

    csScrollerParent& MakeTrack() {
        // Holds back waking until the function returns. Without it the parent would wake on Add,
        // before BeginTr and EndTr are set, and would have no ends to read its range from.
        pf::Engine::WakeBatch batch(engine);
        pf::SceneObject& from = engine.CreateObject("Begin", &track.GetTransform());
        pf::SceneObject& to = engine.CreateObject("End", &track.GetTransform());
        // Each axis tells the ends apart: x runs from -4 to 6 and z from 2 to 12. Both are 10
        // long, so the begin value, 2 and not -4, is what shows that the track was read on z.
        from.GetTransform().SetPosition({-4.f, 0.f, 2.f});
        to.GetTransform().SetPosition({6.f, 0.f, 12.f});
        csScrollerParent& p = track.Add<csScrollerParent>();
        p.BeginTr = &from.GetTransform();
        p.EndTr = &to.GetTransform();
        return p;
    }
    template <class T> T& Runner(const pf::Vector3& at) {
        pf::SceneObject& o = engine.CreateObject("Runner", &track.GetTransform());
        o.GetTransform().SetPosition(at);
        return o.Add<T>();
    }
};

TEST_F(ScrollerTest, TheTrackIsReadOnItsAxisWhenItWakes) {
    EXPECT_EQ(parent.begin, 2.f);
    EXPECT_EQ(parent.end, 12.f);
    EXPECT_EQ(parent.getDist(), 10.f);
    EXPECT_TRUE(parent.isPositive());
    // Only z counts: -1 lies 3 away from the begin at 2, and the result is the positive distance.
    // The two values of 100 would show up if x or y were used.
    EXPECT_EQ(parent.getCurrentPostion({100.f, 100.f, -1.f}), 3.f);
}

TEST_F(ScrollerTest, ARunnerPastTheEndJumpsBackByExactlyTheTrackLength) {
    csScrollerZinc& runner = Runner<csScrollerZinc>({1.f, 7.f, 5.f});
    engine.Frame(kFrame); // starts it, then two steps
    EXPECT_EQ(runner.repeatDist, 10.f);
    EXPECT_EQ(runner.begin, 2.f);
    // Set just short of the length of 10, so that the first of the two steps already crosses the
    // end.
    runner.position = 9.99f;
    // Read before the frame because the parent changes its speed every frame; both physics steps
    // of the coming frame use this value.
    const float speed = parent.scrollSpeed;
    float expected = 9.99f;
    // Repeats the runner's additions in the same order, so that rounding is the same and the
    // result can be compared exactly. The length is subtracted rather than the position set to 0,
    // which keeps the overshoot.
    for (int i = 0; i < 2; ++i) {
        expected += kStep * speed;
        if (expected > 10.f) expected -= 10.f;
    }
    engine.Frame(kFrame);
    EXPECT_LT(runner.position, 0.1f);
    EXPECT_EQ(runner.position, expected);
    const pf::Vector3 at = runner.GetTransform().Position();
    EXPECT_EQ(at.z, 2.f + expected) << "re-enters at the track's start";
    EXPECT_EQ(at.x, 1.f);
    EXPECT_EQ(at.y, 7.f);
}

TEST_F(ScrollerTest, EachRunnerMovesItsOwnAxisAndDirection) {
    csScrollerXinc& xinc = Runner<csScrollerXinc>({3.f, 0.f, 0.f});
    csScrollerXdec& xdec = Runner<csScrollerXdec>({3.f, 0.f, 0.f});
    csScrollerZdec& zdec = Runner<csScrollerZdec>({0.f, 0.f, 4.f});
    engine.Frame(kFrame);
    for (ScrollerChildBase* r : std::vector<ScrollerChildBase*>{&xinc, &xdec, &zdec})
        r->position = 1.f;
    parent.scrollSpeed = 2.f;
    engine.Frame(kFrame);
    // The two steps are 2/128 each, so the position becomes 1.03125. Increasing runners stand at 2
    // + 1.03125 and decreasing ones at 2 - 1.03125. The X runners count from 2 as well, since they
    // take the parent's begin whatever axis it was read on.
    const float p = 1.f + kStep * 2.f + kStep * 2.f;
    EXPECT_EQ(xinc.GetTransform().Position(), (pf::Vector3{2.f + p, 0.f, 0.f}));
    EXPECT_EQ(xdec.GetTransform().Position(), (pf::Vector3{2.f - p, 0.f, 0.f}));
    EXPECT_EQ(zdec.GetTransform().Position(), (pf::Vector3{0.f, 0.f, 2.f - p}));
}

TEST_F(ScrollerTest, RunnersMoveInPhysicsStepsOnlyWhileTheSpeedIsAboveZero) {
    csScrollerZinc& runner = Runner<csScrollerZinc>({0.f, 0.f, 5.f});
    engine.Frame(kFrame);
    parent.scrollSpeed = 0.f;
    const float before = runner.position;
    engine.Frame(kFrame);
    EXPECT_EQ(runner.position, before);

    parent.scrollSpeed = 2.f;
    engine.Clock().SetTimeScale(0.f); // paused: no physics steps, and no speed drift
    for (int i = 0; i < 200; ++i)
        engine.Frame(kFrame);
    EXPECT_EQ(runner.position, before);
    EXPECT_EQ(parent.scrollSpeed, 2.f);

    // At half speed a frame of 1/64 s brings 1/128 s of game time, which is exactly one physics
    // step, so the runner moves by one product instead of two.
    engine.Clock().SetTimeScale(0.5f); // one step a frame
    runner.position = 0.f;
    const float speed = parent.scrollSpeed;
    engine.Frame(kFrame);
    EXPECT_EQ(runner.position, kStep * speed);
}

// Samples 256 frames, 4 s of game time, and keeps the extremes. The bounds leave the exact curve
// open but demand that it comes down to about 2, rises above 4 and stays under 10.
TEST_F(ScrollerTest, TheSpeedSwingsBackAndForthEachFrame) {
    float low = parent.scrollSpeed, high = parent.scrollSpeed;
    for (int i = 0; i < 64 * 4; ++i) {
        engine.Frame(kFrame);
        low = std::min(low, parent.scrollSpeed);
        high = std::max(high, parent.scrollSpeed);
    }
    EXPECT_LE(low, 2.1f);
    EXPECT_GT(high, 4.f);
    EXPECT_LT(high, 10.f) << "a swing, not a drift";
}

TEST_F(ScrollerTest, TheStepSizeFollowsTheClockMode) {
    csScrollerZinc& runner = Runner<csScrollerZinc>({0.f, 0.f, 5.f});
    engine.Frame(kFrame);
    csScrollerParent::mode = 9; // a fixed 1/30 s
    runner.position = 0.f;
    parent.scrollSpeed = 3.f;
    engine.Frame(kFrame);
    // Each of the two physics steps counts as 1/30 s here although the clock's step is 1/128 s, so
    // the runner moves 0.1 twice. The sum is written as two additions to round as the runner does.
    EXPECT_EQ(runner.position, 1.f / 30.f * 3.f + 1.f / 30.f * 3.f);
    csScrollerParent::mode = 4; // the smoothed frame time
    EXPECT_NEAR(parent.Delta(), kFrame, 1e-6f);
    csScrollerParent::mode = -2;
    EXPECT_EQ(parent.Delta(), kFrame) << "outside a physics step, the frame time";
}

// The object has no parent, so the runner finds no track. Ten frames must give a single line,
// which means the failure is reported once and not repeated in each frame.
TEST_F(ScrollerTest, ARunnerWithoutATrackIsLoggedAndStays) {
    std::vector<std::string> logged;
    auto previous = pf::EngineLog::SetSink([&](pf::LogLevel, std::string_view l) { logged.emplace_back(l); });
    pf::SceneObject& lone = engine.CreateObject("Lone");
    lone.GetTransform().SetPosition({0.f, 0.f, 5.f});
    lone.Add<csScrollerZinc>();
    for (int i = 0; i < 10; ++i)
        engine.Frame(kFrame);
    // The sink writes into the local vector by reference, so the old one has to be back before the
    // vector goes out of scope.
    pf::EngineLog::SetSink(previous);
    EXPECT_EQ(logged.size(), 1u);
    EXPECT_EQ(lone.GetTransform().Position(), (pf::Vector3{0.f, 0.f, 5.f}));
}

} // namespace
