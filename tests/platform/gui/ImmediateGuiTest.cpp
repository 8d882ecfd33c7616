#include "platform/gui/ImmediateGui.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Display.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.f / 45.f;

// Draws one button in every GUI pass and counts its clicks.
class ButtonUser : public pf::Component {
public:
    pf::Rect rect{100.f, 100.f, 200.f, 80.f}; // GUI space: top-left origin
    int clicks = 0;
    int passes = 0;
    void OnGui() override {
        ++passes;
        if (GetEngine().Module<pf::ImmediateGui>().Button(rect, "Go")) ++clicks;
    }
};

struct GuiFixture : testing::Test {
    pf::Engine engine;
    pf::Input& input = engine.Module<pf::Input>();
    ButtonUser* user = nullptr;
    GuiFixture() {
        engine.Module<pf::Display>().SetSize(540, 960);
        user = &engine.CreateObject("Menu").Add<ButtonUser>();
    }
    // GUI point (top-left origin) to a screen point (bottom-left origin).
    pf::Vector2 Screen(float x, float y) { return {x, 960.f - y}; }
    void Press(pf::Vector2 at) {
        input.InjectMouseMove(at);
        input.InjectMouseButton(0, true);
        engine.Frame(kFrame);
    }
    void Release(pf::Vector2 at) {
        input.InjectMouseMove(at);
        input.InjectMouseButton(0, false);
        engine.Frame(kFrame);
    }
};

TEST_F(GuiFixture, AButtonClicksWhenPressedAndReleasedOverIt) {
    Press(Screen(150.f, 120.f));
    EXPECT_EQ(user->clicks, 0);
    Release(Screen(290.f, 170.f));
    EXPECT_EQ(user->clicks, 1);
    engine.Frame(kFrame);
    EXPECT_EQ(user->clicks, 1) << "a release counts once";
}

TEST_F(GuiFixture, APressThatStartsOrEndsOffTheButtonIsNoClick) {
    struct Case {
        pf::Vector2 press, release;
    };
    for (const Case& c : {Case{{20.f, 20.f}, {150.f, 120.f}}, Case{{150.f, 120.f}, {150.f, 300.f}},
                          // 120 up from the bottom is GUI y 840: far below the button
                          Case{{150.f, 840.f}, {150.f, 840.f}}}) {
        user->clicks = 0;
        Press(Screen(c.press.x, c.press.y));
        Release(Screen(c.release.x, c.release.y));
        EXPECT_EQ(user->clicks, 0) << c.press.x << "," << c.press.y << " -> " << c.release.x << ","
                                   << c.release.y;
    }
}

TEST_F(GuiFixture, CommandsDrawDeepestFirstAndLastOnlyOneFrame) {
    pf::ImmediateGui& gui = engine.Module<pf::ImmediateGui>();
    gui.DrawTexture({0.f, 0.f, 10.f, 10.f}, nullptr, pf::Color::Black(), -1000); // a fade: on top of all
    gui.Label({0.f, 0.f, 10.f, 10.f}, "a");
    gui.Label({0.f, 0.f, 10.f, 10.f}, "b");
    gui.DrawTexture({0.f, 0.f, 10.f, 10.f}, nullptr, pf::Color::White(), 5);
    const auto order = gui.DrawOrder();
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order[0]->depth, 5);
    EXPECT_EQ(order[1]->text, "a");
    EXPECT_EQ(order[2]->text, "b");
    EXPECT_EQ(order[3]->depth, -1000);

    engine.Frame(kFrame);
    // The button of this frame's pass is all that stays until the frame ends; then nothing.
    EXPECT_TRUE(gui.Commands().empty());
    EXPECT_EQ(user->passes, 1);
}

} // namespace
