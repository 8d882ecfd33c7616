/*
 * Covers coroutines that a component starts and the engine resumes frame by frame. The sample
 * routines append a letter between waits, so the log shows how far each one got. The tests step
 * time by hand and check waiting for a frame, a condition, scaled or real seconds or another
 * routine, as well as the ways a routine ends early when its object is switched off or destroyed.
 */
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class Host : public pf::Component {};

// Both parameters are references kept across the waits, so the caller's variables must live until
// the routine has ended or been stopped.
pf::Routine Steps(std::string& log, bool& flag) {
    log += "a";
    co_await pf::NextFrame{};
    log += "b";
    co_await pf::WaitUntil{[&flag] { return flag; }};
    log += "c";
    co_await pf::WaitSeconds{0.1f};
    log += "d";
}

TEST(Routine, RunsToItsFirstWaitInsideTheStartCall) {
    pf::Engine engine;
    auto& host = engine.CreateObject("h").Add<Host>();
    std::string log;
    bool flag = false;
    const pf::RoutineId id = host.StartRoutine(Steps(log, flag));
    EXPECT_EQ(log, "a");
    EXPECT_TRUE(engine.Routines().IsRunning(id));
    engine.Frame(0.016f);
    EXPECT_EQ(log, "ab");
    // Five more frames change nothing while the flag is false, since that wait has no time limit.
    engine.RunFrames(5, 0.016f);
    EXPECT_EQ(log, "ab");
    flag = true;
    engine.Frame(0.016f);
    EXPECT_EQ(log, "abc");
    // Ten frames make 0.16 s, enough to pass the 0.1 s wait.
    engine.RunFrames(10, 0.016f);
    EXPECT_EQ(log, "abcd");
    EXPECT_FALSE(engine.Routines().IsRunning(id));
}

TEST(Routine, StopsWhenItsObjectIsSwitchedOffOrDestroyed) {
    pf::Engine engine;
    auto& obj = engine.CreateObject("h");
    auto& host = obj.Add<Host>();
    std::string log;
    bool flag = false;
    host.StartRoutine(Steps(log, flag));
    obj.SetActive(false);
    // The routine is dropped inside SetActive itself, with no frame in between.
    EXPECT_EQ(engine.Routines().Count(), 0u);
    obj.SetActive(true);
    engine.RunFrames(3, 0.016f);
    EXPECT_EQ(log, "a") << "a stopped routine does not come back";

    EXPECT_NE(host.StartRoutine(Steps(log, flag)), 0u);
    engine.Destroy(obj); // at frame end: this frame still resumes it once
    // The flag is already true when the resumed routine reaches its condition, yet no "c" appears:
    // the wait gives up that frame anyway, and the object is gone before the next.
    flag = true;
    engine.RunFrames(3, 0.016f);
    EXPECT_EQ(engine.Routines().Count(), 0u);
    EXPECT_EQ(log, "aab");
}

TEST(Routine, SwitchedOffObjectStartsNothing) {
    pf::Engine engine;
    auto& obj = engine.CreateObject("h");
    auto& host = obj.Add<Host>();
    obj.SetActive(false);
    std::string log;
    bool flag = false;
    // Calling Steps only creates the routine, and its body runs once started. So a refused start
    // returns 0 and leaves the log empty.
    EXPECT_EQ(host.StartRoutine(Steps(log, flag)), 0u);
    EXPECT_EQ(log, "");
}

pf::Routine Child(std::string& log) {
    log += "[";
    co_await pf::WaitSeconds{0.05f};
    log += "]";
}

pf::Routine Parent(std::string& log) {
    log += "p";
    // The child begins at once, within the same start call, which is why the log reads "p[" before
    // a frame has run.
    co_await Child(log);
    log += "q";
}

TEST(Routine, AwaitingAnotherRoutineWaitsForItsEnd) {
    pf::Engine engine;
    auto& host = engine.CreateObject("h").Add<Host>();
    std::string log;
    host.StartRoutine(Parent(log));
    EXPECT_EQ(log, "p[");
    engine.RunFrames(10, 0.016f);
    EXPECT_EQ(log, "p[]q");
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST(Routine, ARoutineMayDestroyItsOwnObject) {
    pf::Engine engine;
    auto& obj = engine.CreateObject("h");
    auto& host = obj.Add<Host>();
    int after = 0;
    // The values go in as parameters because those are stored with the coroutine. Captures would
    // live in the lambda, a temporary that is gone after this statement.
    host.StartRoutine([](pf::Engine& e, pf::SceneObject& self, int& n) -> pf::Routine {
        co_await pf::NextFrame{};
        self.SetActive(false); // stops this very routine once it suspends
        // Stopping does not cut the running code short, so this line still counts; the increment
        // after the next wait does not, leaving 1.
        ++n;
        co_await pf::NextFrame{};
        ++n;
    }(engine, obj, after));
    engine.RunFrames(4, 0.016f);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST(Routine, RealTimeWaitGoesOnWhilePaused) {
    pf::Engine engine;
    auto& host = engine.CreateObject("h").Add<Host>();
    bool done = false;
    host.StartRoutine([](bool& d) -> pf::Routine {
        co_await pf::WaitRealSeconds{0.1f};
        d = true;
    }(done));
    // Scaled time stands still from here, but ten frames still add 0.16 s of real time, more than
    // the 0.1 s asked for.
    engine.Clock().SetTimeScale(0.f);
    engine.RunFrames(10, 0.016f);
    EXPECT_TRUE(done);
}

} // namespace
