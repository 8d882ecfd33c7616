/*
 * Lays out rectangles on canvases of known size and compares the resulting corners, centres and
 * sizes with pixel values worked out by hand. Build makes the layout shared by the first two
 * tests, and ScreenRect reduces an element to its lowest and highest corner. Coordinates start at
 * the bottom left with y upwards. A rectangle's size is the span of its anchors plus its size
 * delta, and its anchored position places the pivot relative to the anchors.
 */
#include "UiTestScene.h"

#include <gtest/gtest.h>

namespace {

using pf::Vector2;
using uitest::MakeCanvas;
using uitest::MakeRect;
using uitest::Rect;

// Checks the axes separately, to a thousandth of a pixel, so a failure names the one that is off.
void ExpectNear(Vector2 a, Vector2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

// A bar stretched across the top, a button pinned to the bottom-right corner
// and a centred box, as a screen would lay them out.
struct Layout {
    // Plain pointers to objects made in the engine given to Build; use them only while that engine
    // lives.
    pf::SceneObject* canvas;
    pf::SceneObject* topBar;
    pf::SceneObject* corner;
    pf::SceneObject* center;
};

// Uses no screen size in the elements' own numbers, only anchors and offsets, so the same values
// must fit any screen.
Layout Build(pf::Engine& engine, Vector2 screen) {
    Layout l;
    l.canvas = &MakeCanvas(engine, screen);
    l.topBar = &MakeRect(engine, "TopBar", *l.canvas);
    Rect(*l.topBar).SetAnchors({0, 1}, {1, 1});
    Rect(*l.topBar).SetPivot({0.5f, 1});
    // The anchors span the full width, so a delta of -20 means 20 less than the canvas: 700 on a
    // width of 720. Vertically the anchors coincide and 80 is the height itself.
    Rect(*l.topBar).SetSizeDelta({-20, 80}); // 10 px margin each side
    // The pivot is on the top edge, so -5 puts that edge 5 px below the top of the screen.
    Rect(*l.topBar).SetAnchoredPosition({0, -5});
    l.corner = &MakeRect(engine, "Corner", *l.canvas, {}, {60, 40});
    Rect(*l.corner).SetAnchors({1, 0}, {1, 0});
    Rect(*l.corner).SetPivot({1, 0});
    // The pivot is the bottom-right corner, which lands 8 px in from both edges: on a width of 720
    // the box covers x 652 to 712.
    Rect(*l.corner).SetAnchoredPosition({-8, 8});
    l.center = &MakeRect(engine, "Center", *l.canvas, {0, 0}, {200, 100});
    return l;
}

struct Corners {
    Vector2 min, max;
};
Corners ScreenRect(pf::SceneObject& o) {
    // Corners 0 and 2 lie opposite each other, bottom-left and top-right, which is enough for a
    // rectangle that is not rotated.
    auto c = Rect(o).WorldCorners();
    return {Vector2(c[0]), Vector2(c[2])};
}

TEST(RectTransform, AnchoredRectsFollowPortraitAndLandscapeScreens) {
    struct Case {
        Vector2 screen;
    };
    for (Case c : {Case{{720, 1280}}, Case{{1280, 720}}}) {
        SCOPED_TRACE(c.screen.x);
        pf::Engine engine;
        Layout l = Build(engine, c.screen);
        const float w = c.screen.x, h = c.screen.y;

        Corners bar = ScreenRect(*l.topBar);
        // 85 is the gap of 5 plus the height of 80.
        ExpectNear(bar.min, {10, h - 85});
        ExpectNear(bar.max, {w - 10, h - 5});
        EXPECT_NEAR(Rect(*l.topBar).Size().x, w - 20, 1e-3f);

        Corners corner = ScreenRect(*l.corner);
        // 68 is the margin of 8 plus the width of 60.
        ExpectNear(corner.min, {w - 68, 8});
        ExpectNear(corner.max, {w - 8, 48});

        ExpectNear(Rect(*l.center).ScreenCenter(), {w / 2, h / 2});
    }
}

TEST(RectTransform, TurningTheScreenKeepsEveryElementAnchored) {
    pf::Engine engine;
    Layout l = Build(engine, {720, 1280});
    auto& child = MakeRect(engine, "Label", *l.topBar, {0, 0}, {0, 0});
    Rect(child).SetAnchors({0, 0}, {1, 1}); // fills the bar

    // Resizes a layout that already exists. Nothing is set again on the elements, so the
    // rectangles asked for below must be worked out from the new canvas size.
    engine.Module<pf::UiSystem>().SetScreenSize({1280, 720});
    Corners bar = ScreenRect(*l.topBar);
    ExpectNear(bar.min, {10, 720 - 85});
    ExpectNear(bar.max, {1270, 715});
    Corners label = ScreenRect(child);
    ExpectNear(label.min, bar.min);
    ExpectNear(label.max, bar.max);
    // The stored position stays as it was; only the place derived from it moves, to 1280 - 8 =
    // 1272.
    ExpectNear(Rect(*l.corner).AnchoredPosition(), {-8, 8});
    ExpectNear(Vector2(Rect(*l.corner).WorldCorners()[2]), {1272, 48});
}

TEST(RectTransform, OffsetsAndSizeDeltaDescribeTheSameRectangle) {
    pf::Engine engine;
    auto& canvas = MakeCanvas(engine, {400, 300});
    auto& r = MakeRect(engine, "R", canvas);
    Rect(r).SetAnchors({0, 0}, {1, 1});
    Rect(r).SetPivot({0.25f, 0.75f});
    Rect(r).SetOffsetMin({10, 20});
    Rect(r).SetOffsetMax({-30, -40});
    // Size delta is the upper offset minus the lower one: -30 - 10 = -40 and -40 - 20 = -60. Taken
    // from the 400 by 300 canvas this leaves 360 by 240. The off-centre pivot must not change the
    // rectangle.
    ExpectNear(Rect(r).SizeDelta(), {-40, -60});
    ExpectNear(Rect(r).Size(), {360, 240});
    ExpectNear(Rect(r).OffsetMin(), {10, 20});
    ExpectNear(Rect(r).OffsetMax(), {-30, -40});
    Corners c = ScreenRect(r);
    ExpectNear(c.min, {10, 20});
    ExpectNear(c.max, {370, 260});
}

TEST(RectTransform, ReferenceResolutionScalesTheCanvas) {
    pf::Engine engine;
    auto& canvas = MakeCanvas(engine, {1440, 2560});
    canvas.Get<pf::Canvas>()->SetReferenceResolution({720, 1280}, 0.f);
    // Width and height both give 2, from 1440 / 720 and 2560 / 1280. Children then count in units
    // of two pixels.
    EXPECT_FLOAT_EQ(canvas.Get<pf::Canvas>()->ScaleFactor(), 2.f);
    ExpectNear(Rect(canvas).Size(), {720, 1280});
    auto& box = MakeRect(engine, "Box", canvas, {100, 0}, {50, 50});
    // 100 units are 200 px, so the centre is at x 920. The 50 unit box is 100 px wide and ends 50
    // px from there, between the two points tested below.
    ExpectNear(Rect(box).ScreenCenter(), {720 + 200, 1280});
    EXPECT_TRUE(Rect(box).ContainsScreenPoint({920 + 49, 1280}));
    EXPECT_FALSE(Rect(box).ContainsScreenPoint({920 + 51, 1280}));
}

TEST(RectTransform, ScaledToNothingCoversNoPoint) {
    pf::Engine engine;
    auto& canvas = MakeCanvas(engine, {400, 300});
    auto& r = MakeRect(engine, "R", canvas);
    Rect(r).SetLocalScale({0, 0, 1});
    // At scale 0 a screen point cannot be mapped back into the rectangle, since that would divide
    // by zero. The answer must be no, even at the very centre.
    EXPECT_FALSE(Rect(r).ContainsScreenPoint({200, 150}));
    Rect(r).SetLocalScale({0.5f, 0.5f, 1});
    // At half scale the edge is 25 px from the centre at 200, so 224 is inside and 226 outside.
    EXPECT_TRUE(Rect(r).ContainsScreenPoint({224, 150}));
    EXPECT_FALSE(Rect(r).ContainsScreenPoint({226, 150}));
}

} // namespace
