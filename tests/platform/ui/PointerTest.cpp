/*
 * Sends clicks, drags and input events at small canvas scenes and checks which element reacts. A
 * test builds its own engine and canvas, then drives the UiSystem by screen position or by object
 * name, or feeds the input module and lets engine frames carry the events over. The 720 by 1280
 * canvas has its centre at (360, 640), and elements are placed as offsets from there. Clicks
 * arrive in counters or in the text log of Recorder.
 */
#include "UiTestScene.h"

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using pf::Vector2;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::MakeRect;
using uitest::Rect;

struct Counter {
    int clicks = 0;
};

// Adds a Button to a 100 by 60 image, which gives the pointer an area to hit. The handler keeps a
// reference to the counter, so the counter must be in scope whenever the button can be clicked.
pf::Button& MakeButton(pf::Engine& engine, const std::string& name, pf::SceneObject& parent, Vector2 pos,
                       int& clicks) {
    auto& o = MakeImage(engine, name, parent, pos, {100, 60});
    auto& b = o.Add<pf::Button>();
    b.OnClick() += pf::Delegate<void()>::Lambda([&clicks] { ++clicks; });
    return b;
}

// Records every pointer event an element gets, in order.
struct Recorder : pf::Component,
                  pf::PointerDownHandler,
                  pf::PointerUpHandler,
                  pf::PointerClickHandler,
                  pf::PointerEnterHandler,
                  pf::PointerExitHandler,
                  pf::DragHandler {
    // Each entry ends with a space, so expected strings need one at their end too.
    std::string log;
    void OnPointerDown(pf::PointerEventData&) override { log += "down "; }
    void OnPointerUp(pf::PointerEventData&) override { log += "up "; }
    void OnPointerClick(pf::PointerEventData&) override { log += "click "; }
    void OnPointerEnter(pf::PointerEventData&) override { log += "enter "; }
    void OnPointerExit(pf::PointerEventData&) override { log += "exit "; }
    void OnBeginDrag(pf::PointerEventData&) override { log += "begin "; }
    void OnDrag(pf::PointerEventData&) override { log += "drag "; }
    void OnEndDrag(pf::PointerEventData&) override { log += "end "; }
};

TEST(Pointer, AClickReachesTheTopMostElementOnly) {
    pf::Engine engine;
    auto& canvas = MakeCanvas(engine, {720, 1280});
    int below = 0, above = 0;
    // Below spans x 310 to 410 and Above 340 to 440, so they share 340 to 410.
    MakeButton(engine, "Below", canvas, {0, 0}, below);
    MakeButton(engine, "Above", canvas, {30, 0}, above); // later sibling: drawn on top
    auto& ui = engine.Module<pf::UiSystem>();

    // x 370 lies in both buttons.
    ui.Click(Vector2{360 + 10, 640}); // where both overlap
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    // x 320 is left of where Above begins.
    ui.Click(Vector2{360 - 40, 640}); // only the lower one is there
    EXPECT_EQ(below, 1);

    // A child of the lower button sits under the upper one as well.
    EXPECT_FALSE(ui.Click("Below")); // its centre is covered
    // Clicking by name presses the element's centre, here x 360, which Above covers. The false
    // result says Below was not reached, but the press still went to the element on top.
    EXPECT_EQ(above, 2);
    EXPECT_EQ(below, 1);
}

// The canvas with the higher order is made first, so a rule that simply prefers the later object
// would pick the wrong button.
TEST(Pointer, AHigherCanvasCoversALowerOneWhateverTheOrderOfMaking) {
    pf::Engine engine;
    auto& top = MakeCanvas(engine, {720, 1280}, 10, "Top");
    auto& bottom = MakeCanvas(engine, {720, 1280}, 0, "Bottom");
    int onTop = 0, onBottom = 0;
    MakeButton(engine, "TopButton", top, {}, onTop);
    MakeButton(engine, "BottomButton", bottom, {}, onBottom);
    engine.Module<pf::UiSystem>().Click(Vector2{360, 640});
    EXPECT_EQ(onTop, 1);
    EXPECT_EQ(onBottom, 0);
}

TEST(Pointer, WhatCoversAButtonDecidesWhetherTheClickGetsThrough) {
    struct Case {
        const char* what;
        bool raycastTarget;
        bool expectClick;
    };
    // A new engine for each case keeps the counter and the scene of one from reaching into the
    // other.
    for (Case c : {Case{"a picture that takes hits blocks it", true, false},
                   Case{"a picture that lets hits pass does not", false, true}}) {
        SCOPED_TRACE(c.what);
        pf::Engine engine;
        auto& canvas = MakeCanvas(engine, {720, 1280});
        int clicks = 0;
        MakeButton(engine, "Button", canvas, {}, clicks);
        // The cover is a later sibling and at 400 by 400 larger than the button, so it is hit
        // first unless it lets hits pass.
        auto& cover = MakeImage(engine, "Cover", canvas, {}, {400, 400});
        cover.Get<pf::Image>()->SetRaycastTarget(c.raycastTarget);
        engine.Module<pf::UiSystem>().Click(Vector2{360, 640});
        EXPECT_EQ(clicks, c.expectClick ? 1 : 0);
    }
}

// Takes the button through three blocked states, one at a time. Each is undone before the next, so
// a failure points at a single cause.
TEST(Pointer, ClicksAreIgnoredByADisabledButtonAndWhileUiInputIsOff) {
    pf::Engine engine;
    auto& canvas = MakeCanvas(engine, {720, 1280});
    int clicks = 0;
    pf::Button& button = MakeButton(engine, "Button", canvas, {}, clicks);
    auto& ui = engine.Module<pf::UiSystem>();

    button.SetInteractable(false);
    EXPECT_TRUE(ui.Click("Button")); // the pointer lands on it ...
    // Press skips the pointer altogether; the button itself has to refuse while it is not
    // interactable.
    button.Press();
    EXPECT_EQ(clicks, 0); // ... and nothing happens
    button.SetInteractable(true);

    ui.SetInputEnabled(false);
    // With input off even a click by name fails, unlike the disabled button above, which was still
    // hit.
    EXPECT_FALSE(ui.Click("Button"));
    ui.Click(Vector2{360, 640});
    EXPECT_EQ(clicks, 0);
    ui.SetInputEnabled(true);

    button.Object().SetActive(false);
    // An inactive object cannot be hit, so the result is false here as well.
    EXPECT_FALSE(ui.Click("Button"));
    ui.Click(Vector2{360, 640});
    EXPECT_EQ(clicks, 0);
    button.Object().SetActive(true);

    EXPECT_TRUE(ui.Click("Button"));
    // Exactly 1: the button works again, and none of the refused clicks was kept for later.
    EXPECT_EQ(clicks, 1);
}

TEST(Pointer, ALabelOnAButtonPassesTheClickToTheButton) {
    pf::Engine engine;
    auto& canvas = MakeCanvas(engine, {720, 1280});
    int clicks = 0;
    pf::Button& button = MakeButton(engine, "Button", canvas, {}, clicks);
    auto& label = MakeRect(engine, "Label", button.Object(), {}, {80, 40});
    label.Add<pf::Text>().SetText("OK");
    // The label has no click handler of its own. The click ends up at its parent, and that still
    // counts as success for the name that was asked for.
    EXPECT_TRUE(engine.Module<pf::UiSystem>().Click("Label"));
    EXPECT_EQ(clicks, 1);
}

TEST(Pointer, EventsOfAPressAndOfADrag) {
    pf::Engine engine;
    auto& canvas = MakeCanvas(engine, {720, 1280});
    auto& o = MakeImage(engine, "Pad", canvas, {}, {300, 300});
    auto& rec = o.Add<Recorder>();
    auto& ui = engine.Module<pf::UiSystem>();

    ui.Click(Vector2{360, 640});
    // The exit at the end shows that Click also takes the pointer away again.
    EXPECT_EQ(rec.log, "enter down up click exit ");

    rec.log.clear();
    // 60 px in three steps. The first step sends begin and its own drag. The pad reaches up to y
    // 790, so the release at 700 is still inside and gives a click, which comes before end.
    ui.Drag(Vector2{360, 640}, Vector2{360, 700}, 3);
    EXPECT_EQ(rec.log, "enter down begin drag drag drag up click end exit ");

    rec.log.clear(); // pressed inside, released outside: no click
    ui.PointerDown({360, 640});
    // The pad gets exit before begin, and goes on receiving the drag although the pointer is
    // outside: the pressed element owns the drag until release.
    ui.PointerMove({10, 10});
    ui.PointerUp({10, 10});
    EXPECT_EQ(rec.log, "enter down exit begin drag up end ");
}

TEST(Pointer, DraggingAListCancelsThePressOfTheButtonUnderTheFinger) {
    pf::Engine engine;
    auto& canvas = MakeCanvas(engine, {720, 1280});
    auto& view = MakeImage(engine, "View", canvas, {}, {400, 400});
    auto& scroll = view.Add<pf::ScrollView>();
    auto& content = MakeRect(engine, "Content", view, {}, {400, 1200});
    // The content is three times as high as the view, which leaves 800 px to scroll.
    scroll.SetContent(&uitest::Rect(content));
    scroll.SetHorizontal(false);
    int clicks = 0;
    MakeButton(engine, "Row", content, {}, clicks);
    auto& ui = engine.Module<pf::UiSystem>();

    EXPECT_TRUE(ui.Drag("Row", {0, 100}));
    // At release the finger is 25 px from the row's centre, still inside its 60 px height. So the
    // click is missing because the list took over the press, not because the finger left the
    // button.
    EXPECT_EQ(clicks, 0);
    // The drag takes over at its first step (25 px), so the list follows the last 75.
    EXPECT_NEAR(uitest::Rect(content).AnchoredPosition().y, 75.f, 1e-3f);
    // The cancelled press must leave nothing behind: the next click on the moved row works as
    // usual.
    EXPECT_TRUE(ui.Click("Row"));
    EXPECT_EQ(clicks, 1);
}

TEST(Pointer, ADestroyedPressTargetIsForgotten) {
    pf::Engine engine;
    auto& canvas = MakeCanvas(engine, {720, 1280});
    int clicks = 0;
    pf::Button& button = MakeButton(engine, "Button", canvas, {}, clicks);
    auto& ui = engine.Module<pf::UiSystem>();
    ui.PointerDown({360, 640});
    // Frees the button at once, between press and release, so its reference must not be used below
    // this point.
    engine.DestroyNow(button.Object());
    ui.PointerUp({360, 640}); // must not touch the freed button
    EXPECT_EQ(clicks, 0);
}

TEST(Pointer, TheInputModulesFingerAndMouseReachTheInterface) {
    pf::Engine engine;
    auto& canvas = MakeCanvas(engine, {720, 1280});
    int clicks = 0;
    MakeButton(engine, "Button", canvas, {}, clicks);
    auto& input = engine.Module<pf::Input>();
    // Injected events wait for the next engine frame. Press and release get a frame each, and the
    // click comes with the release.
    input.InjectTouch(pf::TouchPhase::Began, {360, 640});
    engine.Frame(1.f / 60);
    EXPECT_EQ(clicks, 0);
    input.InjectTouch(pf::TouchPhase::Ended, {360, 640});
    engine.Frame(1.f / 60);
    EXPECT_EQ(clicks, 1);
    // A swipe that starts on the button is no click once it leaves it.
    input.QueueSwipe({360, 640}, {360, 900}, 3);
    // Six frames leave room for the queued swipe to run to its end. It finishes at y 900, far
    // above the button's top edge at 670.
    engine.RunFrames(6, 1.f / 60);
    EXPECT_EQ(clicks, 1);
    input.InjectMouseMove({360, 640});
    input.InjectMouseButton(0, true);
    engine.Frame(1.f / 60);
    input.InjectMouseButton(0, false);
    engine.Frame(1.f / 60);
    // One click from the finger and one from the mouse; the swipe added none.
    EXPECT_EQ(clicks, 2);
}

} // namespace
