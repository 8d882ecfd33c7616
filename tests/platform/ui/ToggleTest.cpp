/*
 * Clicks and sets toggles that share a group, then checks which are on and which change events
 * were raised. Group builds the whole scene, an engine, a canvas with the ToggleGroup and a column
 * of named toggles, and records events per toggle. Clicks go by object name through the UiSystem,
 * so they take the same path as a real pointer, while some tests set the state directly.
 */
#include "UiTestScene.h"

#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Row {
    pf::Toggle* toggle;
    // The new value of each change event, in order; a silent change leaves no entry.
    std::vector<bool> events;
};

struct Group {
    pf::Engine engine;
    pf::ToggleGroup* group = nullptr;
    std::vector<Row> rows;

    explicit Group(int count, bool allowOff = false) {
        auto& canvas = uitest::MakeCanvas(engine, {720, 1280});
        group = &canvas.Add<pf::ToggleGroup>();
        group->SetAllowSwitchOff(allowOff);
        // Sized once before the loop: the handlers below keep references to the rows, and a vector
        // that grew later would move them.
        rows.resize(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            // Toggles of 80 px stand 100 px apart, so none covers the centre of another and a
            // click by name reaches its own.
            auto& o = uitest::MakeImage(engine, "T" + std::to_string(i), canvas, {0.f, 100.f * i}, {80, 80});
            Row& row = rows[static_cast<std::size_t>(i)];
            row.toggle = &o.Add<pf::Toggle>();
            row.toggle->SetGroup(group);
            row.toggle->OnValueChanged() +=
                pf::Delegate<void(bool)>::Lambda([&row](bool on) { row.events.push_back(on); });
        }
    }
    // True when the click reached the toggle, which does not say that its state changed.
    bool Click(int i) { return engine.Module<pf::UiSystem>().Click("T" + std::to_string(i)); }
    // One digit per toggle in order of index: "010" means that only the second is on.
    std::string States() const {
        std::string s;
        for (const Row& r : rows)
            s += r.toggle->IsOn() ? '1' : '0';
        return s;
    }
};

TEST(Toggle, AGroupKeepsOneOn) {
    Group g(3);
    ASSERT_TRUE(g.Click(0));
    EXPECT_EQ(g.States(), "100");
    g.Click(2);
    EXPECT_EQ(g.States(), "001");
    // Toggle 0 is told twice, when it is clicked on and when the group switches it off for toggle
    // 2.
    EXPECT_EQ(g.rows[0].events, (std::vector<bool>{true, false}));
    EXPECT_EQ(g.rows[2].events, (std::vector<bool>{true}));
    // Clicking the one that is on cannot leave the group empty.
    g.Click(2);
    EXPECT_EQ(g.States(), "001");
    // The click that was refused must not raise an event either, neither off nor on again.
    EXPECT_EQ(g.rows[2].events.size(), 1u);
}

// With switching off allowed, the second click on the same toggle turns it off and leaves the
// group empty.
TEST(Toggle, AGroupThatAllowsNoneLetsTheLastOneGo) {
    Group g(2, true);
    g.Click(1);
    g.Click(1);
    EXPECT_EQ(g.States(), "00");
    EXPECT_FALSE(g.group->AnyTogglesOn());
}

TEST(Toggle, SetWithoutNotifyChangesTheGroupSilently) {
    Group g(3);
    g.rows[0].toggle->SetIsOn(true);
    // The group rule still applies, so toggle 0 goes off, but that change is silent as well: its
    // record keeps just the first true.
    g.rows[1].toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(g.States(), "010");
    EXPECT_EQ(g.rows[0].events, (std::vector<bool>{true}));
    EXPECT_TRUE(g.rows[1].events.empty());
    // Setting the value it already has raises nothing.
    g.rows[1].toggle->SetIsOn(true);
    EXPECT_TRUE(g.rows[1].events.empty());
}

// The group starts with nothing on, so "00" shows that the click changed neither the toggle nor
// its neighbour.
TEST(Toggle, ANonInteractableToggleIgnoresClicks) {
    Group g(2);
    g.rows[1].toggle->SetInteractable(false);
    g.Click(1);
    EXPECT_EQ(g.States(), "00");
}

} // namespace
