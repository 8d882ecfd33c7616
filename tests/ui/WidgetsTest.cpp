/*
 * Drives small interface widgets in a simulated engine and checks their visible results: texts,
 * graphics, scales, and which clicks or gestures arrive. A typical test builds a Scene, adds a
 * widget to a fresh rectangle, fills its fields by hand, then runs fixed frames or injects pointer
 * and touch input. Order matters, since some widgets read their fields when they wake or on the
 * first frame, so the fields are set before that moment. The sprite lookup test needs no canvas
 * and uses a bare engine. Pointer positions are screen pixels, with the centre at (360, 640).
 */
#include "UiFrameworkScene.h"

#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "ui/IgnoreRaycast.h"
#include "ui/ImageNTextGroupCenterRepos_Com.h"
#include "ui/LongPressEventTrigger.h"
#include "ui/SettingToggle.h"
#include "ui/SliderLinkText.h"
#include "ui/SliderSwitchToggle.h"
#include "ui/SpriteManager.h"
#include "ui/TabWindow.h"

#include <gtest/gtest.h>

namespace {

using uiframe::MakeRect;
using uiframe::Scene;

TEST(SpriteManager, LooksUpByNameWithAPlaceholderForMissingNames) {
    pf::Engine engine;
    auto& o = engine.CreateObject("Sprites");
    // Kept off while the lists are filled, so that switching it on below wakes the manager with
    // its data complete.
    o.SetActive(false);
    auto& sm = o.Add<SpriteManager>();
    sm.NoneSpriteImage = pf::MakeSprite("none", "ui", {});
    auto first = pf::MakeSprite("Icon_Target", "atlasA", {0, 0, 32, 32});
    auto second = pf::MakeSprite("Icon_Target", "atlasB", {0, 0, 32, 32});
    sm.AllItemSpriteList = {{"Mission", {first}}, {"Other", {second, pf::MakeSprite("Icon_Time", "a", {})}}};
    sm.AllSpriteLocalizeItemSpriteList = {{"KR", {{"Title", {pf::MakeSprite("Logo", "kr", {})}}}}};
    EXPECT_EQ(sm.GetSpriteByNameDic("Icon_Target", false), nullptr); // not built before it wakes
    o.SetActive(true);
    EXPECT_EQ(sm.GetSpriteByNameDic("Icon_Target", false), first); // the earlier list wins
    EXPECT_EQ(sm.GetSpriteByNameDic("Icon_Time", false)->texture, "a");
    // The last argument chooses the answer for an unknown name: true gives the placeholder sprite,
    // false gives null.
    EXPECT_EQ(sm.GetSpriteByNameDic("Missing", true), sm.NoneSpriteImage);
    EXPECT_EQ(sm.GetSpriteByNameDic("Missing", false), nullptr);
    EXPECT_EQ(sm.GetSpriteByNameDic("Logo", "Title", false)->texture, "kr");
    // "Logo" exists under "Title", but the lookup stays within the given label, so an unknown
    // label counts as a miss.
    EXPECT_EQ(sm.GetSpriteByNameDic("Logo", "Nope", true), sm.NoneSpriteImage);
    ASSERT_NE(sm.GetLabelNameSpriteList("Other"), nullptr);
    EXPECT_EQ(sm.GetLabelNameSpriteList("Other")->size(), 2u);
    EXPECT_EQ(SpriteManager::GetI(), &sm);
}

TEST(Widgets, AnIconAndATextAreCentredAsOneGroup) {
    Scene s;
    auto& group = MakeRect(s.engine, "Group", &s.canvas->GetTransform(), {400, 60});
    auto& icon = MakeRect(s.engine, "Icon", &group.GetTransform(), {40, 40});
    auto& label = MakeRect(s.engine, "Label", &group.GetTransform(), {300, 40}, {0, 7});
    auto& c = group.Add<ImageNTextGroupCenterRepos_Com>();
    c.RectImage = &icon.Add<pf::Image>();
    c.TextLabel = &label.Add<pf::Text>();
    c.TextLabel->SetText("x 100");
    c.GabVal = 10;
    c.UpdateCenter();
    // The layout goes by the width the text needs, not by the 300 of the label's rectangle.
    const float tw = c.TextLabel->PreferredWidth();
    // Here a is the text's centre and b the distance between the two centres. With a text 60 wide,
    // a is 25 and b is 60: the text spans -5 to 55, the icon sits at -35 and spans -55 to -15,
    // which leaves the gap of 10 and equal ends.
    const float a = (10 + 40) / 2.f, b = 10 + (tw + 40) / 2.f;
    EXPECT_FLOAT_EQ(label.GetTransform().LocalPosition().x, a);
    EXPECT_FLOAT_EQ(icon.GetTransform().LocalPosition().x, a - b);
    EXPECT_FLOAT_EQ(uiframe::Rect(label).AnchoredPosition().y, 7.f); // y kept
    // The group's two ends sit the same distance from the centre.
    const float left = icon.GetTransform().LocalPosition().x - 20, right = a + tw / 2;
    EXPECT_NEAR(-left, right, 1e-3f);
}

// Starts a shrink with a completion callback, then a pop on the same transform halfway through.
// The pop must take over the scale at once, and the callback of the shrink must not run, or a
// panel just reopened would be reported as closed.
TEST(Widgets, APopOnAShrinkingPanelStopsTheShrink) {
    Scene s;
    auto& panel = MakeRect(s.engine, "Panel", &s.canvas->GetTransform(), {100, 100});
    bool offed = false;
    PanelEventAniManager_Com* ani = PanelEventAniManager_Com::GetI();
    ani->SetScaleAnimation(
        &panel.GetTransform(), 1.f, 0.5f, 0.2f, [&] { offed = true; }, pf::Ease::Linear, true);
    s.Frames(0.1f);
    ani->SetScaleAnimation(&panel.GetTransform(), 0.3f, 1.f, 0.2f, nullptr, pf::Ease::Linear, true);
    EXPECT_FLOAT_EQ(panel.GetTransform().LocalScale().x, 0.3f);
    // Half a second outlasts both 0.2 second tweens, so a shrink that had survived would have
    // ended and set the flag by now.
    s.Frames(0.5f);
    EXPECT_FLOAT_EQ(panel.GetTransform().LocalScale().x, 1.f);
    EXPECT_FALSE(offed);
}

TEST(Widgets, ALongPressFiresOncePerPress) {
    Scene s;
    auto& pad = MakeRect(s.engine, "Pad", &s.canvas->GetTransform(), {200, 200});
    pad.Add<pf::Image>();
    auto& lp = pad.Add<LongPressEventTrigger>();
    int fired = 0;
    lp.onLongPress += pf::Delegate<void()>::Lambda([&] { ++fired; });
    auto& ui = s.engine.Module<pf::UiSystem>();
    ui.PointerDown({360, 640});
    // A hold far longer than needed must still count once, which shows that the trigger does not
    // repeat while pressed.
    s.Frames(3.f);
    EXPECT_EQ(fired, 1);
    ui.PointerUp({360, 640});
    ui.PointerDown({360, 640});
    s.Frames(0.5f);
    ui.PointerUp({360, 640});
    // Had the release not cancelled the timer, it would run out during this wait, 1.5 seconds
    // after the press.
    s.Frames(1.f);
    EXPECT_EQ(fired, 1); // released too early
    ui.PointerDown({360, 640});
    s.Frames(1.2f);
    EXPECT_EQ(fired, 2);
}

TEST(Widgets, ASettingToggleShowsItsOnOrOffGraphics) {
    Scene s;
    auto& o = MakeRect(s.engine, "Music", &s.canvas->GetTransform(), {80, 80});
    o.Add<pf::Image>();
    auto& toggle = o.Add<pf::Toggle>();
    auto& on = MakeRect(s.engine, "On", &o.GetTransform()).Add<pf::Image>();
    auto& off = MakeRect(s.engine, "Off", &o.GetTransform()).Add<pf::Image>();
    auto& st = o.Add<SettingToggle>();
    // The null entry stands for an unfilled array slot, which the widget has to skip.
    st.OnGraphicArray = {&on, nullptr};
    st.OffGraphicArray = {&off};
    // The arrays were filled after the component was added, so the wake step is run by hand with
    // them in place.
    st.OnWake();
    toggle.SetIsOn(true);
    EXPECT_TRUE(on.IsEnabled());
    EXPECT_FALSE(off.IsEnabled());
    toggle.SetIsOn(false);
    EXPECT_FALSE(on.IsEnabled());
    EXPECT_TRUE(off.IsEnabled());
}

TEST(Widgets, ASliderLinkTextShowsTheValue) {
    Scene s;
    auto& o = MakeRect(s.engine, "Speed", &s.canvas->GetTransform(), {200, 40});
    // Stays off until the range, text and unit are set, so the link starts with its fields filled.
    o.SetActive(false);
    auto& slider = o.Add<pf::Slider>();
    slider.SetRange(0, 5000);
    auto& link = o.Add<SliderLinkText>();
    link.text = &MakeRect(s.engine, "SpeedLabel", &o.GetTransform()).Add<pf::Text>();
    link.unit = "m/s";
    o.SetActive(true);
    slider.SetValue(1234.567f);
    // The default form groups thousands, rounds to two decimals and appends the unit.
    EXPECT_EQ(link.text->GetText(), "1,234.57 m/s");
    link.ISStringFormat = true;
    link.ISMaxValUse = true;
    // {0} takes the value and {1} the slider's maximum. In this form the unit is not appended and
    // 5000 gets no thousands separator.
    link.FormatString = "{0} / {1}";
    slider.SetValue(2);
    EXPECT_EQ(link.text->GetText(), "2 / 5000");
    o.SetActive(false); // switched off, it lets go of the slider
    slider.SetValue(3);
    EXPECT_EQ(link.text->GetText(), "2 / 5000");
}

// The switch is 100 wide and centred on x = 360, so it runs from 310 to 410. Both 320 and 355 lie
// left of the middle and round to the off value. The first press finds the slider already off, so
// the click flips it on; the second moves it from on to off by itself, and a flip on top would
// turn it on again.
TEST(Widgets, ASliderSwitchFlipsOnAClickWithoutADrag) {
    Scene s;
    auto& o = MakeRect(s.engine, "Switch", &s.canvas->GetTransform(), {100, 40});
    o.Add<pf::Image>();
    auto& slider = o.Add<pf::Slider>();
    slider.SetWholeNumbers(true);
    auto& sw = o.Add<SliderSwitchToggle>();
    sw.SwitchLabel = &MakeRect(s.engine, "SwitchLabel", &o.GetTransform()).Add<pf::Text>();
    sw.SwitchLabel->SetRaycastTarget(false);
    s.engine.Frame(uiframe::kFrame);
    auto& ui = s.engine.Module<pf::UiSystem>();
    ui.Click(pf::Vector2{320, 640}); // on the off side: the press changes nothing, the click flips
    EXPECT_TRUE(sw.IsOn());
    EXPECT_EQ(sw.SwitchLabel->GetText(), "On");
    ui.Click(pf::Vector2{355, 640}); // pressing the off side moves it: no extra flip
    EXPECT_FALSE(sw.IsOn());
    EXPECT_EQ(sw.SwitchLabel->GetText(), "Off");
}

TEST(Widgets, ATabOutOfRangeHidesEveryWindow) {
    Scene s;
    auto& o = MakeRect(s.engine, "Tabs", &s.canvas->GetTransform(), {300, 300});
    auto& tabs = o.Add<TabWindow>();
    for (int i = 0; i < 3; ++i) {
        TabItemData tab;
        tab.TabWindowPanel = &MakeRect(s.engine, "Win" + std::to_string(i), &o.GetTransform());
        tab.TabBTN = &uiframe::MakeButton(s.engine, "Tab" + std::to_string(i), &o.GetTransform(),
                                          {-100.f + 100.f * i, 120});
        tabs.m_TabItem.push_back(tab);
    }
    // Set before the first frame, which then opens this tab without a click. The chosen tab's
    // button stops being interactable, so it cannot be chosen again.
    tabs.TabIndex = 1;
    s.engine.Frame(uiframe::kFrame);
    EXPECT_TRUE(tabs.m_TabItem[1].TabWindowPanel->ActiveSelf());
    EXPECT_FALSE(tabs.m_TabItem[1].TabBTN->Interactable());
    EXPECT_TRUE(s.Click("Tab2"));
    EXPECT_TRUE(tabs.m_TabItem[2].TabWindowPanel->ActiveSelf());
    EXPECT_FALSE(tabs.m_TabItem[1].TabWindowPanel->ActiveSelf());
    // With three tabs, index 7 matches none: all windows close and all buttons become clickable,
    // so a player can still pick a tab.
    tabs.SelectTabIndexAt(7);
    for (const TabItemData& t : tabs.m_TabItem) {
        EXPECT_FALSE(t.TabWindowPanel->ActiveSelf());
        EXPECT_TRUE(t.TabBTN->Interactable());
    }
}

TEST(Widgets, IgnoreRaycastLetsHitsThroughOnceStarted) {
    Scene s;
    int clicks = 0;
    pf::Button& under = uiframe::MakeButton(s.engine, "Under", &s.canvas->GetTransform(), {});
    under.OnClick() += pf::Delegate<void()>::Lambda([&] { ++clicks; });
    // Created after the button under the same parent, so it lies on top, and at 300 by 300 it
    // covers the button completely.
    auto& cover = MakeRect(s.engine, "Cover", &s.canvas->GetTransform(), {300, 300});
    cover.Add<pf::Image>();
    cover.Add<IgnoreRaycast>();
    auto& ui = s.engine.Module<pf::UiSystem>();
    ui.Click(pf::Vector2{360, 640});
    EXPECT_EQ(clicks, 0); // not started yet: it still blocks
    s.engine.Frame(uiframe::kFrame);
    ui.Click(pf::Vector2{360, 640});
    EXPECT_EQ(clicks, 1);
}

} // namespace

#include "platform/input/Input.h"
#include "ui/EventTouch.h"

namespace {

// Feeds one tap and two swipes through the input module and compares the whole log, so a swipe
// that also counted as a tap, or a gesture reported twice, would fail.
TEST(Widgets, EventTouchTellsTapsFromSwipes) {
    uiframe::Scene s;
    auto& input = s.engine.Module<pf::Input>();
    EventTouch* touch = EventTouch::share();
    ASSERT_EQ(touch, EventTouch::share());
    std::string log;
    touch->EventTap += pf::Delegate<void()>::Lambda([&] { log += "tap "; });
    touch->EventSwipeUp += pf::Delegate<void()>::Lambda([&] { log += "up "; });
    touch->EventSwipeLeft += pf::Delegate<void()>::Lambda([&] { log += "left "; });
    input.InjectTouch(pf::TouchPhase::Began, {300, 300});
    s.engine.Frame(uiframe::kFrame);
    // Begins and ends at the same point, one frame apart: no movement, hence a tap.
    input.InjectTouch(pf::TouchPhase::Ended, {300, 300});
    s.engine.Frame(uiframe::kFrame);
    input.QueueSwipe({300, 300}, {300, 700}, 4);
    // Eight frames leave room for the four-step swipe to finish before the next one is queued.
    s.engine.RunFrames(8, uiframe::kFrame);
    // Moves 400 to the left and 20 up; the larger axis decides, so it is a left swipe.
    input.QueueSwipe({500, 300}, {100, 320}, 4);
    s.engine.RunFrames(8, uiframe::kFrame);
    EXPECT_EQ(log, "tap up left ");
}

} // namespace
