// The shared time scale of the two slow-downs: settled once per physics step,
// whatever order the sources run in, and never out of a pause.
#include "presentation/MatchTimeScale.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Frames in this file are sized from this step and the current time scale, so a test knows how
// many physics steps one frame runs.
constexpr float kStep = 0.008f;

// A stand-in source that asks what it is told in each physics step.
class Asker : public pf::Component {
public:
    MatchTimeScale::Source source = MatchTimeScale::Source::SlowMotion;
    bool normal = false;
    // Zero means no slow ask is made; a negative value does reach AskSlow, which the last table
    // case relies on.
    float slow = 0.f;
    int steps = 0;

    void OnPhysicsStep() override {
        ++steps;
        MatchTimeScale& scale = GetEngine().Module<MatchTimeScale>();
        // Both asks can go out in the same step, normal first, so a case with both set shows that
        // a source's slow ask outweighs its own normal one.
        if (normal) scale.AskNormal(source);
        if (slow != 0.f) scale.AskSlow(source, slow);
    }
};

class MatchTimeScaleTest : public ::testing::Test {
protected:
    pf::Engine engine{7};
    MatchTimeScaleTest() {
        engine.Clock().SetFixedDeltaTime(kStep);
        // The module is fetched before any component exists, so it is in place ahead of the first
        // physics step instead of being first requested inside one.
        engine.Module<MatchTimeScale>();
    }
    Asker& Add(MatchTimeScale::Source source) {
        Asker& a = engine.CreateObject("asker").Add<Asker>();
        a.source = source;
        return a;
    }
    // Frame takes real time and the clock scales it, so dividing by the scale makes one fixed step
    // fall due: at scale 0.1 the frame is 0.008 / 0.1 = 0.08 s. Not to be called at scale 0, where
    // the division has no finite result.
    void Step() { engine.Frame(kStep / engine.Clock().TimeScale()); }
};

// The first pair of asks belongs to the cut-away and the second to slow motion, whichever runs
// first; before and after are the clock's scale around the one step.
struct SettleCase {
    const char* name;
    bool firstNormal;
    float firstSlow;
    bool secondNormal;
    float secondSlow;
    float before;
    float after;
};

class SettleTable : public ::testing::TestWithParam<SettleCase> {};

TEST_P(SettleTable, InEitherOrder) {
    const SettleCase& c = GetParam();
    // The cut-away's step first, then slow motion's; and the other way round.
    for (bool cutAwayFirst : {true, false}) {
        // A new engine for each order, so no scale or ask from the first pass reaches the second.
        pf::Engine e{3};
        e.Clock().SetFixedDeltaTime(kStep);
        e.Module<MatchTimeScale>();
        auto add = [&](MatchTimeScale::Source s) -> Asker& {
            Asker& a = e.CreateObject("asker").Add<Asker>();
            a.source = s;
            return a;
        };
        // Only the order of creation differs between the passes. The asks are filled in later by
        // source, so both passes must settle on the same scale.
        Asker* cut = nullptr;
        Asker* slow = nullptr;
        if (cutAwayFirst) {
            cut = &add(MatchTimeScale::Source::CutAway);
            slow = &add(MatchTimeScale::Source::SlowMotion);
        } else {
            slow = &add(MatchTimeScale::Source::SlowMotion);
            cut = &add(MatchTimeScale::Source::CutAway);
        }
        cut->normal = c.firstNormal;
        cut->slow = c.firstSlow;
        slow->normal = c.secondNormal;
        slow->slow = c.secondSlow;
        e.Clock().SetTimeScale(c.before);
        e.Frame(kStep / c.before); // exactly one physics step
        // Guards the check below: without a step nothing would have been asked, and a second step
        // could hide what the first one settled.
        ASSERT_EQ(cut->steps, 1);
        EXPECT_FLOAT_EQ(e.Clock().TimeScale(), c.after) << c.name << (cutAwayFirst ? ", cut-away first" : "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Asks, SettleTable,
    ::testing::Values(SettleCase{"both ask normal speed", true, 0.f, true, 0.f, 0.5f, 1.f},
                      SettleCase{"cut-away slow, slow motion asks normal", true, 0.1f, true, 0.f, 1.f, 0.1f},
                      SettleCase{"cut-away done and forcing normal, slow motion still slow", true, 0.f, false,
                                 0.1f, 0.1f, 0.1f},
                      SettleCase{"both slow: the slower wins", true, 0.25f, true, 0.1f, 1.f, 0.1f},
                      SettleCase{"nobody asks: the scale stays", false, 0.f, false, 0.f, 0.3f, 0.3f},
                      SettleCase{"a negative scale is no slow-down", true, 0.f, false, -0.5f, 0.2f, 1.f}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The middle step keeps 0.1 only because nobody asks. Had the slow ask been remembered, it would
// outweigh the normal ask of the third step and the scale would not return to 1.
TEST_F(MatchTimeScaleTest, AsksLastOneStepOnly) {
    Asker& cut = Add(MatchTimeScale::Source::CutAway);
    cut.slow = 0.1f;
    Step();
    EXPECT_FLOAT_EQ(engine.Clock().TimeScale(), 0.1f);
    cut.slow = 0.f; // the phase is over and nobody forces normal speed
    Step();
    EXPECT_FLOAT_EQ(engine.Clock().TimeScale(), 0.1f);
    cut.normal = true;
    Step();
    EXPECT_FLOAT_EQ(engine.Clock().TimeScale(), 1.f);
}

TEST_F(MatchTimeScaleTest, APauseSetInsideAStepIsKeptByTheRestOfTheFrame) {
    // Three steps due in one frame; a source pauses in the first one.
    class Pauser : public pf::Component {
    public:
        void OnPhysicsStep() override {
            // Pauses once only, so a zero scale after the later steps is one that survived their
            // asks and was not set anew.
            if (!done) GetEngine().Clock().SetTimeScale(0.f);
            done = true;
        }
        bool done = false;
    };
    engine.CreateObject("pauser").Add<Pauser>();
    Asker& cut = Add(MatchTimeScale::Source::CutAway);
    Asker& slow = Add(MatchTimeScale::Source::SlowMotion);
    cut.normal = true;
    slow.slow = 0.1f;
    // At scale 1 this frame holds 3 * 0.008 = 0.024 s. All three steps still run although the
    // first sets the scale to 0, so two more rounds of asks meet the pause.
    engine.Frame(3.f * kStep);
    EXPECT_EQ(cut.steps, 3);
    EXPECT_EQ(engine.Clock().TimeScale(), 0.f);
    engine.RunFrames(10, 0.1f);
    EXPECT_EQ(cut.steps, 3) << "no physics step runs while paused";
    EXPECT_EQ(engine.Clock().TimeScale(), 0.f);
    engine.Module<MatchTimeScale>().SetNormalNow(); // outside a step, as closing the pause does
    EXPECT_EQ(engine.Clock().TimeScale(), 1.f);
    // Works only because the scale is 1 again. The asker still wants 0.1, and one step is enough
    // to bring the slow-down back.
    Step();
    EXPECT_FLOAT_EQ(engine.Clock().TimeScale(), 0.1f) << "the slow-down goes on after the pause";
}

// The counterpart of the call made between frames in the test above: inside a physics step
// SetNormalNow must not undo a pause, even one set just before it in the same step.
TEST_F(MatchTimeScaleTest, NormalNowInsideAStepLeavesAPause) {
    class Resetter : public pf::Component {
    public:
        void OnPhysicsStep() override {
            GetEngine().Clock().SetTimeScale(0.f);
            GetEngine().Module<MatchTimeScale>().SetNormalNow();
        }
    };
    engine.CreateObject("resetter").Add<Resetter>();
    engine.Frame(kStep);
    EXPECT_EQ(engine.Clock().TimeScale(), 0.f);
}

} // namespace
