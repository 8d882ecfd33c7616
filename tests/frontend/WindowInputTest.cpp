// Window events become the game's input and screen size: the mouse is the
// finger, Escape is the back key, a resize changes what cameras, canvases and
// the kick factors read.
#include "Pixels.h"
#include "platform/ui/UiTestScene.h"

#include "frontend/WindowEvents.h"
#include "platform/input/Input.h"
#include "platform/render/Display.h"
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.f / 45.f;

// Writes down the first touch of every frame.
class TouchLog : public pf::Component {
public:
    std::vector<pf::Touch> frames; // phase Cancelled with id -1: no touch that frame
    int backKeys = 0;
    void OnFrame() override {
        const pf::Input& input = GetEngine().Module<pf::Input>();
        if (input.BackKeyDown()) ++backKeys;
        // One entry goes in per frame, with or without a touch, so the index in `frames` is the
        // number of the frame since the log was added.
        if (const pf::Touch* t = input.GetTouch(0))
            frames.push_back(*t);
        else
            frames.push_back({-1, {}, {}, pf::TouchPhase::Cancelled});
    }
};

// The engine is declared before the front end because the front end is opened on it, and members
// are destroyed in reverse order, so the engine is still there when the front end closes.
struct WindowFixture : testing::Test {
    pf::Engine engine;
    std::unique_ptr<fe::FrontEnd> frontEnd = pixels::Offscreen(engine);
    TouchLog* log = nullptr;
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so the tests can use `frontEnd`
        // and `log` without checking them.
        ASSERT_TRUE(frontEnd) << "no offscreen GL context";
        log = &engine.CreateObject("Log").Add<TouchLog>();
    }
    // Pumps first and runs the engine second, so an event posted before the call is seen by the
    // components in this same frame.
    void Frame() {
        ASSERT_TRUE(frontEnd->PumpEvents());
        engine.Frame(kFrame);
    }
};

TEST_F(WindowFixture, TheMouseIsTheFinger) {
    fe::PostMouseButton(100, 800, true); // window units: 800 down from the top
    Frame();
    fe::PostMouseMove(120, 700, true);
    Frame();
    // Nothing was posted, yet the finger is still down, so this frame has to report Stationary
    // rather than repeat the move.
    Frame(); // held still
    fe::PostMouseButton(130, 600, false);
    Frame();
    // One frame more than the release needs: it shows that Ended is reported for a single frame.
    Frame();
    ASSERT_EQ(log->frames.size(), 5u);
    const pf::TouchPhase expected[] = {pf::TouchPhase::Began, pf::TouchPhase::Moved,
                                       pf::TouchPhase::Stationary, pf::TouchPhase::Ended};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(log->frames[static_cast<std::size_t>(i)].phase, expected[i]) << "frame " << i;
    EXPECT_EQ(log->frames[4].fingerId, -1) << "the touch is gone after its end";
    // Screen points count from the bottom-left, at the pixel's centre.
    EXPECT_FLOAT_EQ(log->frames[0].position.x, 100.5f);
    // Row 800 from the top has its centre at 800.5, which is 159.5 from the bottom of a window 960
    // high.
    EXPECT_FLOAT_EQ(log->frames[0].position.y, 960.f - 800.5f);
    // The pointer went from 800 to 700 in window units, from 159.5 to 259.5 on the screen, so a
    // move up gives a positive delta.
    EXPECT_FLOAT_EQ(log->frames[1].deltaPosition.y, 100.f);
    EXPECT_FLOAT_EQ(log->frames[3].position.y, 960.f - 600.5f);
}

// The last argument picks the button. Both the press and the release frame must log the entry for
// no touch.
TEST_F(WindowFixture, ARightButtonDragIsNoTouch) {
    fe::PostMouseButton(100, 800, true, 1);
    Frame();
    fe::PostMouseButton(100, 800, false, 1);
    Frame();
    for (const pf::Touch& t : log->frames)
        EXPECT_EQ(t.fingerId, -1);
}

TEST_F(WindowFixture, EscapeIsTheBackKeyOncePerPress) {
    fe::PostKey(fe::WindowKey::Escape, true);
    Frame();
    Frame(); // held: no second press
    fe::PostKey(fe::WindowKey::Escape, false);
    Frame();
    // BackKeyDown is counted on each frame that reports it, so a key read as held instead of
    // pressed would give at least 2.
    EXPECT_EQ(log->backKeys, 1);
}

TEST_F(WindowFixture, AClickWithTheMousePressesAnInterfaceButton) {
    auto& canvas = uitest::MakeCanvas(engine, {540.f, 960.f});
    int clicks = 0;
    auto& b = uitest::MakeImage(engine, "Start", canvas, {0, 0}, {200, 80}).Add<pf::Button>();
    b.OnClick() += pf::Delegate<void()>::Lambda([&clicks] { ++clicks; });
    // The middle of the 540 by 960 window, where a 200 by 80 image at offset zero is centred. The
    // press and the release go in separate frames, as a real click would.
    fe::PostMouseButton(270, 480, true);
    Frame();
    fe::PostMouseButton(270, 480, false);
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowFixture, AResizeChangesTheScreenSizeTheGameReads) {
    auto& canvas = uitest::MakeCanvas(engine, {540.f, 960.f});
    auto& cam = engine.CreateObject("Camera").Add<pf::Camera>();
    // The canvas and the camera were made at the old size, so the checks below show that existing
    // objects follow the resize and not only new ones.
    frontEnd->Resize(720, 1280);
    Frame();
    EXPECT_EQ(engine.Module<pf::Display>().Width(), 720);
    EXPECT_EQ(engine.Module<pf::Display>().Height(), 1280);
    EXPECT_EQ(cam.ScreenSize(), (pf::Vector2{720.f, 1280.f}));
    EXPECT_EQ(engine.Module<pf::UiSystem>().ScreenSize(), (pf::Vector2{720.f, 1280.f}));
    EXPECT_EQ(uitest::Rect(canvas).Size(), (pf::Vector2{720.f, 1280.f}));
    const pixels::Picture p = pixels::Screenshot(*frontEnd, "resized.png");
    EXPECT_EQ(p.width, 720);
    EXPECT_EQ(p.height, 1280);

    // Pointer positions follow the new size.
    fe::PostMouseButton(0, 0, true);
    Frame();
    // The top row's centre is now 1279.5 from the bottom; with the old height it would come out as
    // 959.5.
    EXPECT_FLOAT_EQ(log->frames.back().position.y, 1280.f - 0.5f);
}

TEST_F(WindowFixture, ClosingTheWindowEndsTheRun) {
    fe::PostQuit();
    // Calls PumpEvents directly because Frame() asserts that it returns true, and here false is
    // the expected answer.
    EXPECT_FALSE(frontEnd->PumpEvents());
}

} // namespace
