// The fade colour's pass: a straight run at the rate, landing on the target.
#include "presentation/FadeStep.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.f / 45.f;

// Returns how many passes it takes until the colour equals the target exactly, or -1 at the limit,
// which keeps a fade that never lands from looping forever. Both current and rate are changed in
// place, so the caller can go on from the state reached.
int PassesToTarget(pf::Color& current, const pf::Color& target, pf::Color& rate, float frame,
                   int limit = 10000) {
    for (int i = 1; i <= limit; ++i) {
        AdvanceFade(current, target, rate, frame);
        if (current == target) return i;
    }
    return -1;
}

struct FadeCase {
    pf::Color from, to;
    float duration;
    float frame;
    int passes; // to land on the target; a float sum a hair short takes one more
};

class FadeTable : public ::testing::TestWithParam<FadeCase> {};

// Landing has to be exact, and a further pass must report that nothing is left to do.
TEST_P(FadeTable, LandsOnTheTargetAfterTheDuration) {
    const FadeCase& c = GetParam();
    pf::Color current = c.from;
    pf::Color rate = FadeRate(c.from, c.to, c.duration);
    const int passes = PassesToTarget(current, c.to, rate, c.frame);
    EXPECT_EQ(passes, c.passes);
    EXPECT_FALSE(AdvanceFade(current, c.to, rate, c.frame)) << "nothing more to do";
}

// Half a second at 45 frames a second is 22.5 passes, so it lands on the 23rd. In the last row one
// pass of 0.25 s is longer than the whole fade of 0.1 s, and the colour must stop at the target
// instead of running past it.
INSTANTIATE_TEST_SUITE_P(Fades, FadeTable,
                         ::testing::Values(FadeCase{{0, 0, 0, 0}, {0, 0, 0, 1}, 1.f, kFrame, 45},
                                           FadeCase{{0, 0, 0, 1}, {0, 0, 0, 0}, 1.f, kFrame, 46},
                                           FadeCase{{1, 1, 1, 0}, {1, 1, 1, 1}, 0.5f, kFrame, 23},
                                           FadeCase{{0, 0, 0, 0}, {0, 0, 0, 1}, 1.f, 0.25f, 4},
                                           FadeCase{{0, 0, 0, 0}, {0, 0, 0, 1}, 0.1f, 0.25f, 1}));

// The rate depends on the distance left. After 22 of 45 passes alpha is about 0.489, so a fade
// back over one second runs at -0.489 a second and needs 45 passes again: the one checked here and
// 44 more.
TEST(FadeStep, AFadeStartedHalfwayRunsOnFromTheColourShown) {
    pf::Color current{0, 0, 0, 0};
    const pf::Color black{0, 0, 0, 1};
    pf::Color rate = FadeRate(current, black, 1.f);
    for (int i = 0; i < 22; ++i)
        AdvanceFade(current, black, rate, kFrame);
    const float shown = current.a;
    EXPECT_NEAR(shown, 22.f / 45.f, 1e-5f);
    // Back to clear over one second from where it stands: a slower rate.
    const pf::Color clear{0, 0, 0, 0};
    rate = FadeRate(current, clear, 1.f);
    EXPECT_NEAR(rate.a, -shown, 1e-6f);
    AdvanceFade(current, clear, rate, kFrame);
    EXPECT_NEAR(current.a, shown - shown / 45.f, 1e-5f);
    EXPECT_EQ(PassesToTarget(current, clear, rate, kFrame), 44);
}

// A pass without time must neither move the colour nor finish the fade, which is what a paused
// game relies on.
TEST(FadeStep, AGameTimeOfZeroHoldsTheColour) {
    pf::Color current{0, 0, 0, 0.5f};
    const pf::Color black{0, 0, 0, 1};
    pf::Color rate = FadeRate(current, black, 1.f);
    for (int i = 0; i < 10; ++i)
        AdvanceFade(current, black, rate, 0.f);
    EXPECT_EQ(current.a, 0.5f);
}

} // namespace
