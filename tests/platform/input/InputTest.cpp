/*
 * Drives the input module with made-up touches, mouse moves and keys, and checks what game code
 * reads in each frame. Events are injected or queued first and show up once the engine runs a
 * frame, so the tests inject, step and then read. The swipe and fast-tap tests read through a
 * component during the frame; the others ask the module after it.
 */
#include "platform/input/Input.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pf::TouchPhase;
using pf::Vector2;

// Writes down, each frame, what a game component reads from the first touch.
class TouchReader : public pf::Component {
public:
    // Adds one entry per frame, such as "Moved@500,700", with the position cut to whole numbers,
    // or "-" when there is no first touch. The list index is therefore the frame number.
    void OnFrame() override {
        auto& input = GetEngine().Module<pf::Input>();
        const pf::Touch* t = input.GetTouch(0);
        frames.push_back(t ? std::string(pf::ToString(t->phase)) + "@" + std::to_string(int(t->position.x)) +
                                 "," + std::to_string(int(t->position.y))
                           : "-");
    }
    std::vector<std::string> frames;
};

// The engine must stay the first member: fields are initialised in declaration order, and both
// references below are taken from it.
struct InputWorld {
    pf::Engine engine;
    pf::Input& input = engine.Module<pf::Input>();
    TouchReader& reader = engine.CreateObject("reader").Add<TouchReader>();
    void Frames(int n) { engine.RunFrames(n, 1.f / 45.f); }
};

TEST(Input, ScriptedSwipeShowsEveryPhaseOnePerFrame) {
    InputWorld w;
    // Three steps cover 600 units, so y grows by 200 a frame. Began, three Moved and Ended fill
    // five frames, and the last two of the seven show no touch.
    w.input.QueueSwipe({500.f, 300.f}, {500.f, 900.f}, 3);
    w.Frames(7);
    EXPECT_EQ(w.reader.frames, (std::vector<std::string>{"Began@500,300", "Moved@500,500", "Moved@500,700",
                                                         "Moved@500,900", "Ended@500,900", "-", "-"}));
    EXPECT_EQ(w.input.QueuedFrames(), 0);
}

TEST(Input, DeviceEventsWithinOneFrameNeverLoseAPhase) {
    InputWorld w;
    // All four arrive before the first frame, as a very fast tap-and-drag would.
    w.input.InjectTouch(TouchPhase::Began, {10.f, 10.f});
    // Moves waiting for the same frame merge into the latest position, 30, but Began, Moved and
    // Ended each get a frame of their own. Four events thus take three frames.
    w.input.InjectTouch(TouchPhase::Moved, {20.f, 10.f});
    w.input.InjectTouch(TouchPhase::Moved, {30.f, 10.f});
    w.input.InjectTouch(TouchPhase::Ended, {30.f, 10.f});
    w.Frames(4);
    EXPECT_EQ(w.reader.frames, (std::vector<std::string>{"Began@10,10", "Moved@30,10", "Ended@30,10", "-"}));
}

TEST(Input, HeldTouchIsStationaryWithNoDelta) {
    InputWorld w;
    w.input.InjectTouch(TouchPhase::Began, {10.f, 10.f});
    w.Frames(1);
    w.input.InjectTouch(TouchPhase::Moved, {15.f, 40.f});
    w.Frames(1);
    // The delta is counted from the position of the frame before: 15 - 10 and 40 - 10.
    EXPECT_EQ(w.input.GetTouch(0)->deltaPosition, Vector2(5.f, 30.f));
    w.Frames(1);
    EXPECT_EQ(w.input.GetTouch(0)->phase, TouchPhase::Stationary);
    EXPECT_EQ(w.input.GetTouch(0)->deltaPosition, Vector2::Zero());
    EXPECT_EQ(w.input.TouchCount(), 1);
}

TEST(Input, SecondFingerIsTheSecondTouch) {
    InputWorld w;
    // The last argument is the finger id, while GetTouch takes an index from 0 in the order in
    // which the fingers went down.
    w.input.InjectTouch(TouchPhase::Began, {10.f, 10.f}, 3);
    w.input.InjectTouch(TouchPhase::Began, {90.f, 90.f}, 7);
    w.Frames(1);
    ASSERT_EQ(w.input.TouchCount(), 2);
    EXPECT_EQ(w.input.GetTouch(0)->fingerId, 3);
    EXPECT_EQ(w.input.GetTouch(1)->fingerId, 7);
    EXPECT_EQ(w.input.GetTouch(2), nullptr);
    w.input.InjectTouch(TouchPhase::Cancelled, {10.f, 10.f}, 3);
    w.Frames(2);
    // Finger 7 has moved from index 1 to index 0 now that finger 3 is gone, so code that follows
    // one finger must compare ids, not indexes.
    ASSERT_EQ(w.input.TouchCount(), 1);
    EXPECT_EQ(w.input.GetTouch(0)->fingerId, 7);
}

TEST(Input, StrayMovesAndEndsOfUnknownFingersAreIgnored) {
    InputWorld w;
    w.input.InjectTouch(TouchPhase::Moved, {10.f, 10.f}, 4);
    w.input.InjectTouch(TouchPhase::Ended, {10.f, 10.f}, 4);
    w.Frames(2);
    EXPECT_EQ(w.input.TouchCount(), 0);
}

TEST(Input, MouseDragPressesMovesAndReleases) {
    InputWorld w;
    // Two steps of 200 lead from 100 to 500. The press takes the first frame and the release comes
    // one frame after the last move, at the same place.
    w.input.QueueMouseDrag({100.f, 100.f}, {100.f, 500.f}, 2);
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        w.Frames(1);
        seen.push_back(std::string(w.input.MouseButtonDown(0) ? "down " : "") +
                       (w.input.MouseButton(0) ? "held " : "") + (w.input.MouseButtonUp(0) ? "up " : "") +
                       std::to_string(int(w.input.MousePosition().y)));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"down held 100", "held 300", "held 500", "up 500"}));
}

TEST(Input, BackKeyPressReadsDownOnceThenUp) {
    InputWorld w;
    // One call stands for press and release: the key is down and held in the first frame, up in
    // the second, and idle in the third.
    w.input.InjectKeyPress(pf::Key::Back);
    w.Frames(1);
    EXPECT_TRUE(w.input.BackKeyDown());
    EXPECT_TRUE(w.input.KeyHeld(pf::Key::Back));
    w.Frames(1);
    EXPECT_FALSE(w.input.BackKeyDown());
    EXPECT_TRUE(w.input.KeyUp(pf::Key::Back));
    w.Frames(1);
    EXPECT_FALSE(w.input.KeyUp(pf::Key::Back));
}

TEST(Input, ResetForgetsEverything) {
    InputWorld w;
    w.input.InjectTouch(TouchPhase::Began, {1.f, 1.f});
    w.input.InjectMouseButton(0, true);
    w.Frames(1);
    // Leaves a swipe waiting on top of the held finger and button, so Reset has to clear current
    // state as well as queued frames.
    w.input.QueueSwipe({0.f, 0.f}, {0.f, 100.f}, 5);
    w.input.Reset();
    w.Frames(1);
    EXPECT_EQ(w.input.TouchCount(), 0);
    EXPECT_FALSE(w.input.MouseButton(0));
    EXPECT_EQ(w.input.QueuedFrames(), 0);
}

} // namespace
