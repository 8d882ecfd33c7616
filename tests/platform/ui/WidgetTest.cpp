/*
 * Drives the interface widgets the way a player would, without a window: each test builds its own
 * engine and a 720 x 1280 canvas, sends pointer or text input through UiSystem, and reads the
 * widget back. A rectangle placed at {} is centred at (360, 640), and y grows upwards, which is
 * how the pointer coordinates are worked out. Scrolling, grid placement and the refilling of cells
 * are checked after Engine::Frame, so a test that moves something by hand has to run a frame
 * before it reads the outcome. The list tests share one fixture with a tall content rectangle in a
 * smaller view.
 */
#include "UiTestScene.h"

#include "platform/log/EngineLog.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ObjectPool.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pf::Vector2;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::MakeRect;
using uitest::Rect;

TEST(Slider, PressAndDragSetTheValueAlongItsRectangle) {
    pf::Engine engine;
    auto& canvas = MakeCanvas(engine, {720, 1280});
    auto& o = MakeImage(engine, "Volume", canvas, {}, {200, 40}); // x 260..460
    auto& slider = o.Add<pf::Slider>();
    auto& fill = MakeRect(engine, "Fill", o);
    slider.SetFillRect(&Rect(fill));
    std::vector<float> values;
    slider.OnValueChanged() += pf::Delegate<void(float)>::Lambda([&](float v) { values.push_back(v); });
    auto& ui = engine.Module<pf::UiSystem>();

    // The slider starts at x = 260 and is 200 wide, so (310 - 260) / 200 = 0.25. The press alone
    // sets the value, before any move.
    ui.PointerDown({310, 640});
    EXPECT_NEAR(slider.Value(), 0.25f, 1e-4f);
    ui.PointerMove({500, 640}); // past the end
    ui.PointerUp({500, 640});
    // A pointer at 500 is 40 beyond the right end at 460, and the value stops at 1 instead of
    // reaching 1.2.
    EXPECT_FLOAT_EQ(slider.Value(), 1.f);
    // The slider shows its value by moving the fill's right anchor: at the full value it lies on
    // the parent's right edge.
    EXPECT_NEAR(Rect(fill).AnchorMax().x, 1.f, 1e-6f);

    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    // Counted only after the range and the whole-number mode are set, so that whatever those two
    // calls report cannot disturb the silent check below.
    const std::size_t told = values.size();
    // 3.4 is rounded to 3 by the whole-number mode even on this silent path; only the event is
    // left out.
    slider.SetValueWithoutNotify(3.4f);
    EXPECT_FLOAT_EQ(slider.Value(), 3.f);
    EXPECT_EQ(values.size(), told);
    // The value 3 lies below the new minimum of 5, so it is raised to 5, and this change does
    // reach the listeners.
    slider.SetRange(5, 10); // re-clamps and tells
    EXPECT_EQ(values.back(), 5.f);
}

// A 400 x 400 view over content 1200 high, which leaves 1200 - 400 = 800 units of vertical travel.
// The pointers are borrowed from objects that the engine member created, so they are good only as
// long as the fixture is.
struct ListFixture {
    pf::Engine engine;
    pf::SceneObject* view = nullptr;
    pf::ScrollView* scroll = nullptr;
    pf::SceneObject* content = nullptr;

    ListFixture() {
        auto& canvas = MakeCanvas(engine, {720, 1280});
        view = &MakeImage(engine, "View", canvas, {}, {400, 400});
        scroll = &view->Add<pf::ScrollView>();
        content = &MakeRect(engine, "Content", *view, {}, {400, 1200});
        // Both anchors lie on the view's top edge and span its width. From here on a size delta of
        // x = 0 means as wide as the view, while y is still the full height, so size and position
        // have to be set again after this call.
        Rect(*content).SetAnchors({0, 1}, {1, 1});
        Rect(*content).SetPivot({0.5f, 1});
        Rect(*content).SetSizeDelta({0, 1200});
        // With anchor and pivot both at the top, y = 0 shows the start of the content, and a
        // larger y moves the content up to show what is further down.
        Rect(*content).SetAnchoredPosition({0, 0});
        scroll->SetContent(&Rect(*content));
        scroll->SetHorizontal(false);
    }
};

TEST(ScrollView, NormalizedPositionAndValueEvents) {
    ListFixture f;
    std::vector<Vector2> events;
    f.scroll->OnValueChanged() +=
        pf::Delegate<void(Vector2)>::Lambda([&](Vector2 v) { events.push_back(v); });
    f.engine.Frame(1.f / 60);
    EXPECT_FLOAT_EQ(f.scroll->VerticalNormalizedPosition(), 1.f); // top showing
    f.scroll->SetVerticalNormalizedPosition(0.f);
    EXPECT_NEAR(Rect(*f.content).AnchoredPosition().y, 800.f, 1e-3f);
    // The normalized position runs from 1 at the top to 0 at the bottom, so y = (1 - 0.25) * 800 =
    // 600.
    f.scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(Rect(*f.content).AnchoredPosition().y, 600.f, 1e-3f);
    f.engine.Frame(1.f / 60);
    // The first frame moved nothing and reported nothing. The two jumps before the second frame
    // are reported together, with the final position only.
    ASSERT_EQ(events.size(), 1u); // once per frame that moved
    EXPECT_NEAR(events[0].y, 0.25f, 1e-4f);
    f.engine.Frame(1.f / 60);
    EXPECT_EQ(events.size(), 1u);
}

TEST(ScrollView, DraggedPastTheEndItSpringsBack) {
    ListFixture f;
    f.engine.Frame(1.f / 60);
    auto& ui = f.engine.Module<pf::UiSystem>();
    // The press is at the view's centre, with the content already at its top end, so the whole
    // downward pull goes past the limit.
    ui.PointerDown({360, 640});
    for (int i = 1; i <= 10; ++i) {
        // Ten steps of 20 take the finger down by 200, so content that followed it exactly would
        // end at y = -200. The bounds below ask for clearly less than that, but still for a
        // visible overshoot.
        ui.PointerMove({360, 640.f - 20.f * i}); // pulling the top edge down
        f.engine.Frame(1.f / 60);
    }
    ui.PointerUp({360, 440});
    EXPECT_LT(Rect(*f.content).AnchoredPosition().y, -20.f) << Rect(*f.content).AnchoredPosition().y;
    EXPECT_GT(Rect(*f.content).AnchoredPosition().y, -180.f); // the rubber band gives less than the finger
    // 120 frames of 1/60 s give the spring two seconds to bring the content back to within half a
    // unit of the top.
    for (int i = 0; i < 120; ++i)
        f.engine.Frame(1.f / 60);
    EXPECT_NEAR(Rect(*f.content).AnchoredPosition().y, 0.f, 0.5f);
}

TEST(GridLayout, PlacesActiveChildrenTwoToALine) {
    pf::Engine engine;
    auto& canvas = MakeCanvas(engine, {720, 1280});
    auto& grid = MakeRect(engine, "Grid", canvas, {}, {420, 600});
    auto& layout = grid.Add<pf::GridLayout>();
    layout.SetCellSize({200, 50});
    layout.SetSpacing({20, 10});
    // The third number is the top padding: it alone accounts for the -5 of the first line.
    layout.SetPadding({0, 0, 5, 0});
    layout.SetConstraint(pf::GridLayout::Constraint::FixedColumnCount, 2);
    std::vector<pf::SceneObject*> rows;
    for (int i = 0; i < 5; ++i)
        rows.push_back(&MakeRect(engine, "Row" + std::to_string(i), grid));
    // Switched off before the layout runs, so Row2 takes the second cell and no gap is left for
    // Row1.
    rows[1]->SetActive(false);
    engine.Frame(1.f / 60);
    // Row0 (0,0), Row2 (1,0), Row3 (0,1), Row4 (1,1); Row1 is skipped.
    const Vector2 topLeft = Vector2(Rect(grid).WorldCorners()[1]);
    // Measured from the grid's own top left corner, so the grid's place on the screen drops out.
    // Lines further down have a more negative y: the second starts at -(5 + 50 + 10) = -65, and
    // the second column at 200 + 20 = 220.
    auto cellTopLeft = [&](int i) {
        return Vector2(Rect(*rows[static_cast<std::size_t>(i)]).WorldCorners()[1]) - topLeft;
    };
    EXPECT_EQ(cellTopLeft(0), (Vector2{0, -5}));
    EXPECT_EQ(cellTopLeft(2), (Vector2{220, -5}));
    EXPECT_EQ(cellTopLeft(3), (Vector2{0, -65}));
    EXPECT_EQ(cellTopLeft(4), (Vector2{220, -65}));
    EXPECT_EQ(layout.Rows(), 2);
    // Top padding, two lines and the one gap between them make 115; the grid's own height of 600
    // plays no part.
    EXPECT_FLOAT_EQ(layout.PreferredHeight(), 5 + 50 + 10 + 50);
}

// Remembers the item it was last filled with. The start value of -1 matches no item, since the
// list below holds 0 to 9990.
struct Cell : pf::RecyclingCell<int> {
    int shown = -1;
    int fills = 0;
    void UpdateContent(const int& item) override {
        shown = item;
        ++fills;
    }
};

TEST(RecyclingList, MakesOnlyTheCellsInViewAndRefillsThemWhileScrolling) {
    ListFixture f;
    int made = 0;
    auto& list = f.view->Add<pf::RecyclingController<int>>();
    list.SetCellTemplate({"Cell", [&made](pf::Engine& e, pf::Transform* parent) -> pf::SceneObject& {
                              ++made;
                              auto& o = e.CreateObject("Cell", parent, std::make_unique<pf::RectTransform>());
                              o.Add<Cell>();
                              return o;
                          }});
    list.SetCellHeight(100);
    std::vector<int> items;
    for (int i = 0; i < 1000; ++i)
        items.push_back(i * 10);
    // The content height and the first cells are there as soon as this returns, without a frame:
    // 1000 items of 100 make 100000.
    list.SetData(items);
    EXPECT_FLOAT_EQ(Rect(*f.content).Size().y, 100000.f);
    EXPECT_EQ(list.FirstShown(), 0);
    EXPECT_EQ(list.LastShown(), 5); // four in view and one spare below
    EXPECT_EQ(made, 6);
    EXPECT_EQ(list.CellAt(3)->Get<Cell>()->shown, 30);

    Rect(*f.content).SetAnchoredPosition({0, 50000}); // jump to item 500
    // The move above only changes the rectangle; the list takes notice of it in the frame.
    f.engine.Frame(1.f / 60);
    // 50000 / 100 = 500 is the item at the view's top edge, and one spare cell is kept above it.
    EXPECT_EQ(list.FirstShown(), 499);
    EXPECT_EQ(list.CellAt(500)->Get<Cell>()->shown, 5000);
    // The jump passes hundreds of items, yet at most two cells are added to the first six; the
    // others are refilled with new items.
    EXPECT_LE(made, 8);
    // The cell of item 500 sits where the view's top is.
    EXPECT_NEAR(Vector2(Rect(*list.CellAt(500)).WorldCorners()[1]).y, 640 + 200, 1e-2f);
}

TEST(ObjectPool, ReusesWhatWasGivenBack) {
    pf::Engine engine;
    auto& canvas = MakeCanvas(engine, {720, 1280});
    auto& pool = canvas.Add<pf::ObjectPool>();
    auto& parent = MakeRect(engine, "Rows", canvas);
    int made = 0;
    pf::Template row{"Row", [&made](pf::Engine& e, pf::Transform* p) -> pf::SceneObject& {
                         ++made;
                         auto& o = e.CreateObject("Row", p, std::make_unique<pf::RectTransform>());
                         o.GetTransform().SetLocalScale({1, 1, 1});
                         return o;
                     }};
    pf::SceneObject* a = pool.Spawn(row, &parent.GetTransform());
    // The factory sets the scale only when it makes an object. Spoiling it here shows that the
    // pool itself puts it back to 1 on reuse, as `made` stays at 1.
    a->GetTransform().SetLocalScale({3, 3, 3});
    EXPECT_TRUE(pool.Despawn(*a));
    EXPECT_FALSE(a->ActiveSelf());
    std::vector<std::string> lines;
    auto old = pf::EngineLog::SetSink([&](pf::LogLevel, std::string_view t) { lines.emplace_back(t); });
    EXPECT_FALSE(pool.Despawn(*a)); // twice: refused and logged
    // The old sink goes back before the ASSERT below, which could leave the test early with the
    // sink still writing to the local `lines`.
    pf::EngineLog::SetSink(old);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("did not hand out Row"), std::string::npos);
    pf::SceneObject* b = pool.Spawn(row, &parent.GetTransform());
    EXPECT_EQ(a, b);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_EQ(b->GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(b->GetTransform().LocalScale(), (pf::Vector3{1, 1, 1}));
}

TEST(Dropdown, PickingARowSetsTheValueAndCloses) {
    pf::Engine engine;
    auto& canvas = MakeCanvas(engine, {720, 1280});
    auto& o = MakeImage(engine, "Files", canvas, {}, {300, 40});
    auto& dd = o.Add<pf::Dropdown>();
    auto& caption = MakeRect(engine, "Caption", o);
    dd.SetCaptionText(&caption.Add<pf::Text>());
    // The caption lies over the button, so it is taken out of pointer hits and the press goes to
    // the dropdown itself.
    caption.Get<pf::Text>()->SetRaycastTarget(false);
    dd.AddOptions({"a.json", "b.json", "c.json"});
    std::vector<int> picked;
    dd.OnValueChanged() += pf::Delegate<void(int)>::Lambda([&](int v) { picked.push_back(v); });
    auto& ui = engine.Module<pf::UiSystem>();

    ASSERT_TRUE(ui.Click("Files"));
    EXPECT_TRUE(dd.IsExpanded());
    // A row's object is named by its zero-based index and its text, so "Item 2" is the third
    // option and the value reported is 2.
    EXPECT_TRUE(ui.Click("Item 2: c.json"));
    engine.Frame(1.f / 60);
    EXPECT_FALSE(dd.IsExpanded());
    EXPECT_EQ(picked, (std::vector<int>{2}));
    EXPECT_EQ(caption.Get<pf::Text>()->GetText(), "c.json");

    ui.Click("Files");
    // The button covers x 210 to 510 and y 620 to 660, so this point is well outside it. Closing
    // this way picks nothing, hence still one entry in `picked`.
    ui.Click(Vector2{10, 10}); // the blocker closes it
    engine.Frame(1.f / 60);
    EXPECT_FALSE(dd.IsExpanded());
    EXPECT_EQ(picked.size(), 1u);
}

TEST(InputField, TypedTextGoesToTheFocusedFieldAndEndsOnSubmitOrAPressElsewhere) {
    pf::Engine engine;
    auto& canvas = MakeCanvas(engine, {720, 1280});
    auto& o = MakeImage(engine, "Code", canvas, {0, 100}, {300, 40});
    auto& field = o.Add<pf::InputField>();
    field.SetCharacterLimit(6);
    field.SetContentType(pf::InputField::ContentType::Alphanumeric);
    MakeImage(engine, "Elsewhere", canvas, {0, -300}, {100, 100});
    std::vector<std::string> ends;
    field.OnEndEdit() +=
        pf::Delegate<void(const std::string&)>::Lambda([&](const std::string& s) { ends.push_back(s); });
    auto& ui = engine.Module<pf::UiSystem>();

    ui.TypeText("lost"); // nothing is focused
    EXPECT_EQ(field.GetText(), "");
    ui.Click("Code");
    // The dash and the space are dropped as not alphanumeric and do not use up the limit of 6: a,
    // b, c, 1, 2, 3 fill it, and 4 and 5 are refused.
    ui.TypeText("ab-c 12345");
    EXPECT_EQ(field.GetText(), "abc123");
    ui.Backspace();
    // Submitting reports the text once, as it stands after the backspace, and takes the focus
    // away.
    ui.Submit();
    EXPECT_EQ(ends, (std::vector<std::string>{"abc12"}));
    EXPECT_FALSE(field.IsFocused());

    // Focusing again keeps the old text, and typing goes on at its end: "abc12" becomes "abc129".
    ui.Click("Code");
    ui.TypeText("9");
    ui.Click("Elsewhere");
    EXPECT_EQ(ends.back(), "abc129");
    ui.TypeText("x");
    EXPECT_EQ(field.GetText(), "abc129");
}

} // namespace
