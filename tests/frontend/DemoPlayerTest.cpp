// The demo harness swipes from the ball and clicks through named elements,
// through the same input path a window feeds.
#include "TestStage.h"
#include "platform/ui/UiTestScene.h"

#include "frontend/DemoPlayer.h"
#include "platform/render/Display.h"
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

namespace {

// At this step 45 frames make one second of play.
constexpr float kFrame = 1.f / 45.f;

// Remembers where each touch began.
class Starts : public pf::Component {
public:
    std::vector<pf::Vector2> began;
    // Only the Began phase is recorded, so a swipe that lasts several frames adds one position.
    void OnFrame() override {
        for (const pf::Touch& t : GetEngine().Module<pf::Input>().Touches())
            if (t.phase == pf::TouchPhase::Began) began.push_back(t.position);
    }
};

// The demo acts before the engine's frame, so the input it feeds is there for that frame to read.
// Both get the same time step, which keeps the demo's schedule in line with engine time.
void Play(pf::Engine& engine, fe::DemoPlayer& demo, int frames) {
    for (int i = 0; i < frames; ++i) {
        demo.BeforeFrame(kFrame);
        engine.Frame(kFrame);
    }
}

TEST(DemoPlayer, SwipesFromTheBallUpwardsAndKicksEveryFewSeconds) {
    pf::Engine engine(3);
    engine.Module<pf::Display>().SetSize(540, 960);
    stage::Stage s = stage::Build(engine);
    auto& starts = engine.CreateObject("Starts").Add<Starts>();
    fe::DemoPlayer::Settings settings;
    settings.firstSwipeAfter = 0.5f;
    settings.swipeEvery = 2.f;
    fe::DemoPlayer demo(engine, 3, settings);
    const pf::Vector3 ball = s.camera->WorldToScreenPoint(stage::kBallSpot);

    // Three seconds hold two swipes: the first is due at 0.5 seconds and the second about 2
    // seconds later, while a third would come near 4.5.
    Play(engine, demo, 45 * 3);
    EXPECT_EQ(demo.Swipes(), 2);
    EXPECT_EQ(s.kicker->kicks, 2);
    ASSERT_GE(starts.began.size(), 1u);
    EXPECT_NEAR(starts.began[0].x, ball.x, 0.5f);
    EXPECT_NEAR(starts.began[0].y, ball.y, 0.5f);
}

TEST(DemoPlayer, WithoutABallItSwipesFromTheLowerMiddle) {
    pf::Engine engine(3);
    engine.Module<pf::Display>().SetSize(540, 960);
    fe::DemoPlayer demo(engine, 3);
    // Half of the width 540 is 270, and 0.18 of the height 960 is 172.8.
    EXPECT_EQ(demo.SwipeStart(), (pf::Vector2{270.f, 960.f * 0.18f}));
}

TEST(DemoPlayer, ClicksTheNamedElementsInTurnAsTheyAppear) {
    pf::Engine engine(3);
    auto& canvas = uitest::MakeCanvas(engine, {540.f, 960.f});
    std::string log;
    auto button = [&](const char* name, bool active) {
        auto& o = uitest::MakeImage(engine, name, canvas, {0, 0}, {200, 80});
        // Each click appends the button's name, so the log shows which buttons fired and in what
        // order.
        o.Add<pf::Button>().OnClick() += pf::Delegate<void()>::Lambda([&log, name] { log += name; });
        o.SetActive(active);
        return &o;
    };
    button("Start", true);
    pf::SceneObject* play = button("Play", false);
    fe::DemoPlayer::Settings settings;
    settings.clicks = {"Start", "Play"};
    // Puts the first swipe far beyond the two seconds played, so no swipe mixes with the clicks.
    settings.firstSwipeAfter = 100.f;
    fe::DemoPlayer demo(engine, 1, settings);
    Play(engine, demo, 45);
    // Play is next in turn but inactive, so the demo waits for it and does not click Start again.
    EXPECT_EQ(log, "Start");
    play->SetActive(true); // the next panel shows
    Play(engine, demo, 45);
    EXPECT_EQ(log, "StartPlay");
    EXPECT_EQ(demo.Clicks(), 2);
}

} // namespace
