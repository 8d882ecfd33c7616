// The screen fade overlay: its colour over GUI passes, the interface's input
// switch, its drawing, and the stadium it picks on the way into a stage.
#include "presentation/support/MatchStage.h"

#include "platform/gui/ImmediateGui.h"
#include "platform/ui/UiSystem.h"
#include "presentation/csCameraFade.h"
#include "presentation/csStadium.h"

#include <gtest/gtest.h>

using namespace presentation_test;
using road_test::kFrame;

namespace {

// Keeps the GUI pass's commands past the frame's end, as the front end sees them when it draws.
class GuiGrab : public pf::EngineModule {
public:
    explicit GuiGrab(pf::Engine& engine) : m_Engine(engine) {}
    // Copies the list, so tests can look at it between frames; each draw replaces the copy of the
    // one before.
    void OnDraw() override { commands = m_Engine.Module<pf::ImmediateGui>().Commands(); }
    std::vector<pf::ImmediateGui::Command> commands;

private:
    pf::Engine& m_Engine;
};

class ScreenFadeTest : public ::testing::Test {
protected:
    pf::Engine engine{5};
    pf::UiSystem& ui = engine.Module<pf::UiSystem>();
    csCameraFade& fade = engine.CreateObject("UICam").Add<csCameraFade>();

    float Alpha() const { return fade.m_CurrentScreenOverlayColor.a; }
    // Frames until the overlay's alpha reaches `alpha`; -1 when not within `limit`.
    int FramesTo(float alpha, int limit = 200) {
        // The exact comparison works for the end of a fade, since the colour is set to the target
        // on landing. An alpha in the middle of a fade may be stepped over and give -1.
        for (int i = 1; i <= limit; ++i) {
            engine.Frame(kFrame);
            if (Alpha() == alpha) return i;
        }
        return -1;
    }
    // Asked for while the fixture is built, so the grabber is in place before the first frame of a
    // test.
    GuiGrab& grab = engine.Module<GuiGrab>();
    // Finds the overlay by its depth of -1000. The pointer leads into the grabbed list and is good
    // only until the next frame replaces that list.
    const pf::ImmediateGui::Command* Overlay() {
        for (const auto& c : grab.commands)
            if (c.depth == -1000) return &c;
        return nullptr;
    }
};

// Input goes off in the call itself, before a frame has run. Reaching black ends the fade but does
// not give input back; only reaching clear does.
TEST_F(ScreenFadeTest, BlackFullThenBlackEmptyGivesInputBackOnlyWhenClear) {
    engine.Frame(kFrame);
    EXPECT_TRUE(fade.fadeCheck);
    fade.gotoBlackFull(1.f);
    EXPECT_FALSE(ui.InputEnabled());
    EXPECT_EQ(FramesTo(1.f), 45) << "opaque after one second";
    engine.RunFrames(30, kFrame);
    EXPECT_EQ(Alpha(), 1.f);
    EXPECT_FALSE(ui.InputEnabled()) << "a fade to black keeps input off";
    EXPECT_FALSE(fade.fadeCheck);

    fade.gotoBlackEmpty(1.f);
    EXPECT_EQ(Alpha(), 1.f);
    // 40 frames stay within the 45 of a one-second fade, so input must be off in each of them. The
    // landing frame is left open below because rounding can cost one more pass.
    for (int i = 0; i < 40; ++i) {
        engine.Frame(kFrame);
        ASSERT_FALSE(ui.InputEnabled()) << "frame " << i;
    }
    EXPECT_GT(FramesTo(0.f), 0);
    EXPECT_TRUE(ui.InputEnabled());
    EXPECT_TRUE(fade.fadeCheck);
}

TEST_F(ScreenFadeTest, AFadeStartedWhileAnotherRunsGoesOnFromTheColourShown) {
    fade.gotoBlackFull(1.f);
    engine.RunFrames(22, kFrame);
    const float shown = Alpha();
    ASSERT_GT(shown, 0.4f);
    ASSERT_LT(shown, 0.6f);
    fade.StartFade({0.f, 0.f, 0.f, 0.f}, 0.5f);
    engine.Frame(kFrame);
    EXPECT_LT(Alpha(), shown) << "turned back from where it stood";
    // Alpha is about 22/45 = 0.489 and has to reach 0 in half a second, so one frame takes off
    // about 0.022 and leaves about 0.467.
    EXPECT_NEAR(Alpha(), shown - shown / 0.5f * kFrame, 1e-5f);
    EXPECT_GT(FramesTo(0.f), 0);
    EXPECT_TRUE(ui.InputEnabled());
}

// With no duration there is no rate to work out, so the colour is set within the call. A black
// colour still counts as a fade to black and keeps input off.
TEST_F(ScreenFadeTest, AFadeWithoutDurationSetsTheColourAtOnce) {
    fade.StartFade({0.f, 0.f, 0.f, 1.f}, 0.f);
    EXPECT_EQ(Alpha(), 1.f);
    EXPECT_FALSE(ui.InputEnabled());
    engine.RunFrames(10, kFrame);
    EXPECT_EQ(Alpha(), 1.f);
    EXPECT_FALSE(ui.InputEnabled());
}

TEST_F(ScreenFadeTest, TheOverlayCoversTheScreenAtItsDepthWhileNotClear) {
    engine.Frame(kFrame);
    EXPECT_EQ(Overlay(), nullptr) << "idle: nothing drawn";
    fade.gotoWhiteFull(1.f);
    engine.Frame(kFrame);
    const pf::ImmediateGui::Command* c = Overlay();
    ASSERT_NE(c, nullptr);
    const pf::Vector2 screen = engine.Module<pf::ImmediateGui>().ScreenSize();
    EXPECT_EQ(c->rect.x, -10.f);
    EXPECT_EQ(c->rect.y, -10.f);
    // The rectangle starts at -10 and is 10 larger than the screen, so its right and lower edges
    // fall exactly on the screen's edges.
    EXPECT_EQ(c->rect.width, screen.x + 10.f);
    EXPECT_EQ(c->rect.height, screen.y + 10.f);
    ASSERT_TRUE(c->texture);
    const auto& px = c->texture->Pixels();
    // Four bytes are a single RGBA pixel stretched over the rectangle. The fade's alpha is in the
    // pixel itself, so the texture has to be updated as the colour changes.
    ASSERT_EQ(px.size(), 4u);
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[3], fade.m_CurrentScreenOverlayColor.ToColor32().a);
    fade.gotoWhiteEmpty(0.2f);
    EXPECT_GT(FramesTo(0.f), 0);
    engine.Frame(kFrame);
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(ScreenFadeTest, AFadeToBlackBegunAfterAPauseStillRuns) {
    // Restart from the pause panel: the frame began paused (no game time), and
    // the click restores time scale 1 and starts the fade in the same frame.
    class RestartClick : public pf::Component {
    public:
        csCameraFade* fade = nullptr;
        bool armed = false;
        void OnFrame() override {
            // The flag lets the click act in one frame only; without it every frame would start
            // the fade anew.
            if (!armed) return;
            armed = false;
            GetEngine().Clock().SetTimeScale(1.f);
            fade->gotoBlackFull(1.f);
        }
    };
    RestartClick& click = engine.CreateObject("Restart").Add<RestartClick>();
    click.fade = &fade;
    engine.Clock().SetTimeScale(0.f);
    engine.RunFrames(5, kFrame);
    click.armed = true;
    // The frame's game time was fixed at 0 before the click restored the scale, so the fade gets a
    // first pass that moves nothing. Taking that standstill for the end of the fade would leave
    // the screen clear and the fade never run.
    engine.Frame(kFrame);
    EXPECT_EQ(Alpha(), 0.f) << "no game time in that frame";
    EXPECT_FALSE(fade.fadeCheck) << "but the fade is not over before it began";
    EXPECT_GT(FramesTo(1.f), 0);
    EXPECT_FALSE(ui.InputEnabled());
}

// The stadium variant is the stage index divided by 10: stages 0, 14 and 23 give variants 0, 1 and
// 2, and the other four of the five must be off. The choice is made in the fade call itself, so no
// frame is run before checking.
TEST(ScreenFadeScene, TheFadeIntoAStagePicksItsStadiumByItsTens) {
    std::vector<mission_test::Cells> rows;
    for (int i = 0; i < 30; ++i)
        rows.push_back(mission_test::ValidRow(i, {{"PostNWallSide", "none"}}));
    road_test::RoadWorld w{mission_test::Csv(rows)};
    const csStadium& stadium = *w.match.stadium;
    for (int index : {0, 14, 23}) {
        w.hub().SetCurrentMissionSetting(index);
        ASSERT_TRUE(w.ui->hooks.fadeToBlack);
        w.ui->hooks.fadeToBlack(1.f);
        for (int v = 0; v < 5; ++v)
            EXPECT_EQ(stadium._Stadium[static_cast<std::size_t>(v)]->ActiveSelf(), v == index / 10)
                << "stage " << index << " variant " << v;
        EXPECT_FALSE(w.engine.Module<pf::UiSystem>().InputEnabled());
    }
    w.match.fade->gotoBlackEmpty(1.f);
    // A little longer than the one-second fade, which leaves room for the extra pass that rounding
    // can cost.
    w.Run(1.2f);
    EXPECT_TRUE(w.engine.Module<pf::UiSystem>().InputEnabled());
}

} // namespace
