// Slow motion and the camera cut-away in real kicks: the scene's rules slow
// every fourth kick once the ball nears the goal; both slow-downs share the time
// scale without wiping each other, a pause holds them, and normal speed returns.
#include "presentation/support/MatchStage.h"

#include "presentation/CameraProduceMotion.h"
#include "presentation/SlowMotion.h"

#include <gtest/gtest.h>

using namespace presentation_test;
using road_test::kFrame;
using road_test::RoadWorld;

namespace {

// Per physics step: the time scale it found and which slow phases were running.
class SlowProbe : public pf::Component {
public:
    struct Step {
        float scale;
        bool cut, slow;
    };
    std::vector<Step> steps;
    void OnPhysicsStep() override {
        CameraProduceMotion* cut = CameraProduceMotion::GetI();
        SlowMotion* slow = SlowMotion::share.Get();
        steps.push_back({GetEngine().Clock().TimeScale(), cut && cut->m_ProduceMotionActive,
                         slow && slow->_slowMotionActive});
    }
    int First(bool Step::*flag) const {
        for (std::size_t i = 0; i < steps.size(); ++i)
            if (steps[i].*flag) return static_cast<int>(i);
        return -1;
    }
    // The steps that found the game slowed, as [first, last]; {-1, -1} for none.
    std::pair<int, int> SlowRun(float scale) const {
        int first = -1, last = -1;
        for (std::size_t i = 0; i < steps.size(); ++i)
            if (steps[i].scale == scale) {
                if (first < 0) first = static_cast<int>(i);
                last = static_cast<int>(i);
            }
        return {first, last};
    }
    int Count(float scale) const {
        int n = 0;
        for (const Step& s : steps)
            n += s.scale == scale;
        return n;
    }
};

class SlowMotionRoad : public ::testing::Test {
protected:
    RoadWorld w{StraightStage()};
    SlowProbe* probe = nullptr;
    CameraProduceMotion& cut() { return *w.match.cutAway; }
    SlowMotion& slow() { return *w.match.slowMotion; }

    void SetUp() override {
        w.StartStage(0);
        probe = &w.engine.CreateObject("SlowProbe").Add<SlowProbe>();
    }
    // Kicks straight, waits for the judge and then for the next turn.
    void KickAndWaitTurn() {
        ASSERT_TRUE(w.Kick(kStraight));
        ASSERT_TRUE(w.RunUntil([&] { return !w.shoot().IsShoot(); }, 30.f));
    }
    void KickThree() {
        for (int k = 0; k < 3; ++k)
            KickAndWaitTurn();
    }
};

TEST_F(SlowMotionRoad, TheFourthKickSlowsFromTheCutAwayThroughSlowMotionsWholePhase) {
    KickThree();
    EXPECT_EQ(probe->Count(0.1f), 0) << "kicks 1 to 3 run at normal speed";
    probe->steps.clear();

    w.SwipeFromBall(kStraight, 12);
    ASSERT_TRUE(w.RunUntil([&] { return w.shoot().IsShoot(); }, 2.f));
    EXPECT_TRUE(cut().ISProduceMotion);
    EXPECT_TRUE(slow()._slowMotion) << "slow motion read the cut-away's choice of this kick";
    ASSERT_TRUE(w.RunUntil([&] { return !w.shoot().IsShoot(); }, 40.f));
    ASSERT_EQ(w.finishes.size(), 4u);
    EXPECT_TRUE(w.finishes.back().goal);

    const int c0 = probe->First(&SlowProbe::Step::cut);
    const int k0 = probe->First(&SlowProbe::Step::slow);
    ASSERT_GE(c0, 0);
    ASSERT_GT(k0, c0) << "the cut-away starts 4 m out, slow motion 3 m out";
    ASSERT_LT(k0, c0 + 38) << "slow motion starts inside the cut-away's phase";
    // One unbroken slow run: from the step after the cut-away began to the end
    // of slow motion's 6 s (76 steps of 0.08 s real): the cut-away's end after
    // 38 steps, forcing normal speed, does not cut it short.
    const auto [first, last] = probe->SlowRun(0.1f);
    EXPECT_EQ(first, c0 + 1);
    EXPECT_EQ(last, k0 + 76);
    EXPECT_EQ(probe->Count(0.1f), last - first + 1);
    EXPECT_EQ(probe->steps[static_cast<std::size_t>(last + 1)].scale, 1.f);
    EXPECT_EQ(w.engine.Clock().TimeScale(), 1.f);
}

TEST_F(SlowMotionRoad, APauseHoldsTheSlowPhaseAndClosingItLetsThePhaseFinish) {
    KickThree();
    probe->steps.clear();
    w.SwipeFromBall(kStraight, 12);
    ASSERT_TRUE(w.RunUntil([&] { return slow()._slowMotionActive; }, 10.f));
    w.engine.Clock().SetTimeScale(0.f); // the app went to the background
    const std::size_t steps = probe->steps.size();
    const float counted = slow()._slowMotionTimeCount;
    w.Run(3.f);
    EXPECT_EQ(probe->steps.size(), steps) << "no physics step while paused";
    EXPECT_EQ(w.engine.Clock().TimeScale(), 0.f);
    EXPECT_EQ(slow()._slowMotionTimeCount, counted);
    w.engine.Clock().SetTimeScale(1.f); // the pause panel closes
    ASSERT_TRUE(w.RunUntil([&] { return !w.shoot().IsShoot(); }, 40.f));
    const int k0 = probe->First(&SlowProbe::Step::slow);
    const auto [first, last] = probe->SlowRun(0.1f);
    EXPECT_EQ(last, k0 + 76) << "the phase still lasts its 76 steps";
    EXPECT_EQ(probe->Count(0.1f), last - first) << "one step ran at the restored 1 and asked slow again";
    EXPECT_EQ(w.engine.Clock().TimeScale(), 1.f);
}

TEST_F(SlowMotionRoad, ATouchEndsTheCutAwayButNotSlowMotion) {
    KickThree();
    probe->steps.clear();
    w.SwipeFromBall(kStraight, 12);
    ASSERT_TRUE(w.RunUntil([&] { return slow()._slowMotionActive; }, 10.f));
    w.input().InjectTouch(pf::TouchPhase::Began, {100.f, 100.f});
    w.engine.Frame(kFrame);
    w.input().InjectTouch(pf::TouchPhase::Ended, {100.f, 100.f});
    ASSERT_TRUE(w.RunUntil([&] { return !cut().ISProduceMotion; }, 5.f));
    EXPECT_FALSE(cut().m_ProduceMotionActive);
    EXPECT_TRUE(slow().m_ISTimeScaleUse) << "the cut-away's end hands normal speed back to slow motion";
    w.Run(0.5f);
    EXPECT_EQ(w.engine.Clock().TimeScale(), 0.1f) << "slow motion runs on";
    ASSERT_TRUE(w.RunUntil([&] { return !w.shoot().IsShoot(); }, 40.f));
    EXPECT_EQ(probe->SlowRun(0.1f).second, probe->First(&SlowProbe::Step::slow) + 76);
}

TEST_F(SlowMotionRoad, WithoutSlowMotionATouchGivesNormalSpeedAtOnce) {
    slow().SlowMotionType = E_SlowMotionType::Max;
    KickThree();
    w.SwipeFromBall(kStraight, 12);
    ASSERT_TRUE(w.RunUntil([&] { return cut().m_ProduceMotionActive; }, 10.f));
    w.Run(0.2f);
    EXPECT_EQ(w.engine.Clock().TimeScale(), 0.1f);
    EXPECT_FALSE(slow()._slowMotion);
    w.input().InjectTouch(pf::TouchPhase::Began, {100.f, 100.f});
    w.engine.Frame(kFrame); // the touch is read
    w.engine.Frame(kFrame); // the next physics steps see it
    w.input().InjectTouch(pf::TouchPhase::Ended, {100.f, 100.f});
    ASSERT_TRUE(w.RunUntil([&] { return w.engine.Clock().TimeScale() == 1.f; }, 1.f));
    EXPECT_FALSE(cut().ISProduceMotion);
}

TEST_F(SlowMotionRoad, TheCutAwayJoinsTheKickAheadOfSlowMotionWhicheverStartsFirst) {
    // As if slow motion had started first: only its handler joined when the cut-away starts.
    Shoot::EventShoot -= pf::Delegate<void()>::Bind(&cut(), &CameraProduceMotion::EventShootStartSlowMotion);
    cut().OnStart();
    KickThree();
    w.SwipeFromBall(kStraight, 12);
    ASSERT_TRUE(w.RunUntil([&] { return w.shoot().IsShoot(); }, 2.f));
    EXPECT_TRUE(cut().ISProduceMotion);
    EXPECT_TRUE(slow()._slowMotion) << "slow motion read this kick's choice, not the last turn's";
}

TEST(SlowMotionStages, AStageThatAsksForARingColourNeverSlows) {
    RoadWorld w{StraightStage({{"ModeTarget", "red"}})};
    w.StartStage(0);
    SlowProbe& probe = w.engine.CreateObject("SlowProbe").Add<SlowProbe>();
    for (int k = 0; k < 5; ++k) {
        w.SwipeFromBall(kStraight, 12);
        ASSERT_TRUE(w.RunUntil([&] { return w.shoot().IsShoot(); }, 2.f));
        ASSERT_TRUE(w.RunUntil([&] { return !w.shoot().IsShoot(); }, 30.f));
    }
    EXPECT_EQ(probe.Count(0.1f), 0);
    EXPECT_FALSE(w.match.slowMotion->_slowMotion);
    EXPECT_EQ(probe.First(&SlowProbe::Step::cut), -1);
}

TEST(SlowMotionStages, TheSlowMotionRuleAloneNeverSlowsWithoutTheCutAway) {
    RoadWorld w{StraightStage()};
    w.match.cutAway->SlowMotionType = E_SlowMotionType::Max;
    w.StartStage(0);
    SlowProbe& probe = w.engine.CreateObject("SlowProbe").Add<SlowProbe>();
    for (int k = 0; k < 4; ++k) {
        ASSERT_TRUE(w.Kick(kStraight));
        ASSERT_TRUE(w.RunUntil([&] { return !w.shoot().IsShoot(); }, 30.f));
    }
    EXPECT_EQ(probe.Count(0.1f), 0);
}

} // namespace
