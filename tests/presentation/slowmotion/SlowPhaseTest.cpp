// The slow phase counted in physics steps: each step counts its real length
// (fixed step / slow scale) until the phase length is reached.
#include "presentation/SlowPhase.h"

#include <gtest/gtest.h>

namespace {

int SlowSteps(float fixedStep, const SlowPhaseSettings& s) {
    bool active = false;
    float count = 0.f;
    const SlowPhaseState state{active, count};
    EXPECT_TRUE(SlowPhaseStarts(state, 0.f, s));
    int steps = 0;
    while (SlowPhaseStep(state, fixedStep, s) && steps < 100000)
        ++steps;
    return steps;
}

struct PhaseCase {
    float fixedStep;
    float timeScale;
    float length;
    int steps; // slow steps; a float sum a hair short of the length takes one more
};

class SlowPhaseTable : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(SlowPhaseTable, LastsThisManyPhysicsSteps) {
    const PhaseCase& c = GetParam();
    const int steps = SlowSteps(c.fixedStep, {1.f, c.timeScale, c.length});
    EXPECT_EQ(steps, c.steps);
    // In real seconds: at least the length, short of one more step.
    const float real = static_cast<float>(steps) * c.fixedStep / c.timeScale;
    EXPECT_GE(real, c.length - 1e-3f);
    EXPECT_LT(real, c.length + c.fixedStep / c.timeScale + 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Phases, SlowPhaseTable,
                         ::testing::Values(PhaseCase{0.008f, 0.1f, 6.f, 76},  // slow motion: 6 s real
                                           PhaseCase{0.008f, 0.1f, 3.f, 38},  // cut-away: 3 s real
                                           PhaseCase{0.008f, 0.5f, 6.f, 376}, // gentler slow-down
                                           PhaseCase{0.02f, 0.1f, 3.f, 15},   // engine's default step
                                           PhaseCase{0.008f, 0.1f, 0.f, 0})); // no phase at all

TEST(SlowPhase, StartsOnlyWithinTheRangeAndOnlyOnce) {
    bool active = false;
    float count = 5.f;
    const SlowPhaseState state{active, count};
    const SlowPhaseSettings s{3.f, 0.1f, 6.f};
    EXPECT_FALSE(SlowPhaseStarts(state, 3.f, s)) << "the range itself is outside";
    EXPECT_FALSE(SlowPhaseStep(state, 0.008f, s)) << "not started";
    EXPECT_TRUE(SlowPhaseStarts(state, 2.99f, s));
    EXPECT_EQ(count, 0.f);
    EXPECT_TRUE(SlowPhaseStep(state, 0.008f, s));
    EXPECT_FALSE(SlowPhaseStarts(state, 0.f, s)) << "a running phase does not restart";
    EXPECT_FLOAT_EQ(count, 0.08f);
}

TEST(SlowPhase, AScaleOfZeroStillEnds) {
    // Such a scale never reaches the clock; the phase must not count for ever.
    EXPECT_EQ(SlowSteps(0.008f, {1.f, 0.f, 0.08f}), 10);
    EXPECT_EQ(SlowSteps(0.008f, {1.f, -1.f, 0.08f}), 10);
}

} // namespace
