/*
 * Pins down the scalar helpers with small tables and hand-worked values: angle wrapping, repeating
 * ranges, clamped interpolation, rounding and damping. SmoothDamp is the one helper here that
 * carries state, in the velocity it takes by reference, so its tests keep that variable alive from
 * step to step.
 */
#include "platform/math/MathUtil.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct AngleCase {
    float a, b, expected;
};

TEST(MathUtil, DeltaAngleTakesTheShortWayRound) {
    // Results lie above -180 and up to 180: 0 to 270 gives 270 - 360 = -90, while exactly half a
    // turn stays positive. 720 to 45 first drops two whole turns.
    const AngleCase cases[] = {
        {0, 90, 90},   {0, 270, -90}, {350, 10, 20}, {10, 350, -20},
        {0, 180, 180}, {720, 45, 45}, {-30, 30, 60},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(pf::DeltaAngle(c.a, c.b), c.expected) << c.a << " -> " << c.b;
}

TEST(MathUtil, LerpAngleAndMoveTowardsAngleCrossZero) {
    // The result is the start plus a share of the short way, 350 + 0.5 * 20 = 360, and is not
    // wrapped back to 0.
    EXPECT_FLOAT_EQ(pf::LerpAngle(350, 10, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(pf::LerpAngle(350, 10, 2.0f), 370.0f); // t clamped to 1
    EXPECT_FLOAT_EQ(pf::MoveTowardsAngle(350, 10, 5), 355.0f);
    EXPECT_FLOAT_EQ(pf::MoveTowardsAngle(350, 10, 50), 10.0f); // lands on target, not 370
}

TEST(MathUtil, RepeatAndPingPong) {
    const AngleCase repeat[] = {{370, 360, 10}, {-10, 360, 350}, {0, 5, 0}, {5, 5, 0}, {7.5f, 5, 2.5f}};
    for (const auto& c : repeat)
        EXPECT_FLOAT_EQ(pf::Repeat(c.a, c.b), c.expected) << c.a;
    // A length of 2 gives a triangle wave of period 4: 3 folds back to 4 - 3 = 1, and 5 repeats
    // the value at 1.
    const AngleCase pingPong[] = {{0, 2, 0}, {1, 2, 1}, {2, 2, 2}, {3, 2, 1}, {4, 2, 0}, {5, 2, 1}};
    for (const auto& c : pingPong)
        EXPECT_FLOAT_EQ(pf::PingPong(c.a, c.b), c.expected) << c.a;
}

TEST(MathUtil, InterpolationHelpersClampAndGuard) {
    EXPECT_FLOAT_EQ(pf::Lerp(2, 4, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(pf::LerpUnclamped(2, 4, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(pf::InverseLerp(2, 4, 3), 0.5f);
    // A descending range works too: (3.5 - 4) / (2 - 4) = 0.25.
    EXPECT_FLOAT_EQ(pf::InverseLerp(4, 2, 3.5f), 0.25f);
    EXPECT_FLOAT_EQ(pf::InverseLerp(3, 3, 3), 0.0f); // no divide by zero
    EXPECT_FLOAT_EQ(pf::SmoothStep(0, 10, 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(pf::SmoothStep(0, 10, -1), 0.0f);
    EXPECT_FLOAT_EQ(pf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_FLOAT_EQ(pf::MoveTowards(9, 10, 3), 10.0f);
}

TEST(MathUtil, SignAndRounding) {
    EXPECT_EQ(pf::Sign(0.0f), 1.0f);
    EXPECT_EQ(pf::Sign(-0.5f), -1.0f);
    // Halves go to the even neighbour.
    const struct {
        float f;
        int round, floor, ceil;
    } cases[] = {{0.5f, 0, 0, 1},     {1.5f, 2, 1, 2}, {2.5f, 2, 2, 3},    {-0.5f, 0, -1, 0},
                 {-1.5f, -2, -2, -1}, {2.4f, 2, 2, 3}, {-2.6f, -3, -3, -2}};
    for (const auto& c : cases) {
        EXPECT_EQ(pf::RoundToInt(c.f), c.round) << c.f;
        EXPECT_EQ(pf::FloorToInt(c.f), c.floor) << c.f;
        EXPECT_EQ(pf::CeilToInt(c.f), c.ceil) << c.f;
    }
}

TEST(MathUtil, ApproximatelyIsRelative) {
    EXPECT_TRUE(pf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(pf::Approximately(1.0f, 1.0001f));
    EXPECT_TRUE(pf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(pf::Approximately(0.0f, 1e-6f));
}

TEST(MathUtil, SmoothDampArrivesWithoutOvershoot) {
    float value = 0, velocity = 0;
    float previous = value;
    for (int i = 0; i < 200; ++i) {
        // At 45 steps a second, 200 steps last about 4.4 seconds, nearly 15 times the smoothing
        // time of 0.3.
        value = pf::SmoothDamp(value, 10, velocity, 0.3f, 1.0f / 45.0f);
        ASSERT_LE(value, 10.0f);
        ASSERT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
}

TEST(MathUtil, SmoothDampHonoursMaxSpeedAndZeroTime) {
    float velocity = 0;
    // The speed cap of 2 over 0.1 seconds allows a move of at most 0.2, however far away the
    // target is.
    float value = pf::SmoothDamp(0, 100, velocity, 1.0f, 0.1f, 2.0f);
    EXPECT_LE(value, 2.0f * 0.1f + 1e-5f);

    velocity = 3;
    EXPECT_EQ(pf::SmoothDamp(5, 10, velocity, 0.3f, 0.0f), 5.0f); // paused frame
    EXPECT_EQ(velocity, 3.0f);
    EXPECT_TRUE(std::isfinite(pf::SmoothDamp(5, 10, velocity, 0.0f, 0.02f)));
}

} // namespace
