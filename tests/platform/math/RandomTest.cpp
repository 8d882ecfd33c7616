/*
 * Holds the generator to a fixed sequence per seed and to the bounds of its ranges. Every test
 * builds its own generators from fixed seeds, so its loops see the same numbers on each run and do
 * not depend on luck. A draw advances the generator, so the order of calls within a test matters.
 */
#include "platform/math/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <vector>

namespace {

using pf::Random;

std::vector<std::uint32_t> Draw(Random& r, int n) {
    std::vector<std::uint32_t> out;
    for (int i = 0; i < n; ++i)
        out.push_back(r.NextUInt());
    return out;
}

TEST(Random, SameSeedSameSequence) {
    Random a(1234), b(1234), c(1235);
    EXPECT_EQ(Draw(a, 100), Draw(b, 100));
    // A fresh generator is needed here, as a has already moved on by 100 draws.
    Random d(1234);
    EXPECT_NE(Draw(c, 100), Draw(d, 100));
    // SetSeed starts the sequence over.
    Random e(99);
    auto first = Draw(e, 10);
    e.SetSeed(99);
    EXPECT_EQ(Draw(e, 10), first);
}

TEST(Random, SequenceIsFixedAcrossBuilds) {
    // Pinned values: a change here changes every seeded game sequence.
    Random r(1);
    EXPECT_EQ(Draw(r, 4), (std::vector<std::uint32_t>{3898016280u, 503430273u, 2109199260u, 1781707058u}));
    Random zero(0);
    EXPECT_EQ(Draw(zero, 2), (std::vector<std::uint32_t>{2407135599u, 70998536u}));
}

TEST(Random, NeighbouringSeedsAreUnrelated) {
    // Seeds taken from clock readings one tick apart must not give near-equal sequences.
    for (std::uint32_t seed : {0u, 1u, 1000u, 0x7FFFFFFFu, 0xFFFFFFFEu}) {
        Random a(seed), b(seed + 1);
        for (int i = 0; i < 3; ++i) {
            // The XOR leaves a 1 for each bit that differs. Two unrelated 32-bit values differ in
            // 16 bits on average, so 6 is a loose lower limit.
            int differingBits = std::popcount(a.NextUInt() ^ b.NextUInt());
            EXPECT_GE(differingBits, 6) << "seed " << seed << " draw " << i;
        }
    }
}

TEST(Random, IntRangeExcludesMaxAndReachesBothEnds) {
    const struct { int min, max; } cases[] = {{0, 3}, {-5, -2}, {10, 11}, {-1, 1}};
    for (const auto& c : cases) {
        Random r(7);
        bool sawMin = false, sawLast = false;
        for (int i = 0; i < 2000; ++i) {
            int v = r.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            sawMin |= v == c.min;
            sawLast |= v == c.max - 1;
        }
        EXPECT_TRUE(sawMin && sawLast) << c.min << ".." << c.max;
    }
}

TEST(Random, IntRangeEdgeCases) {
    Random r(3);
    // An empty or reversed range gives min back.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
    for (int i = 0; i < 1000; ++i) {
        // INT_MAX - INT_MIN is 2^32 - 1, too large for a 32-bit int, so a signed subtraction would
        // overflow.
        int v = r.Range(INT_MIN, INT_MAX); // no overflow in the span
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(Random, FloatRangeIncludesBothEnds) {
    // The lowest eight bits do not count: 0xFF still gives 0, and 0xFFFFFEFF has its upper 24 bits
    // one below their top value, so it stays under 1.
    EXPECT_EQ(Random::UnitFromBits(0), 0.0f);
    EXPECT_EQ(Random::UnitFromBits(0xFFFFFFFFu), 1.0f);
    EXPECT_EQ(Random::UnitFromBits(0xFF), 0.0f);
    EXPECT_LT(Random::UnitFromBits(0xFFFFFEFFu), 1.0f);

    Random r(11);
    EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        float w = r.Range(0.1f, 0.7f);
        ASSERT_GE(w, 0.1f);
        ASSERT_LE(w, 0.7f);
        float x = r.Range(3.0f, -3.0f); // either order
        ASSERT_GE(x, -3.0f);
        ASSERT_LE(x, 3.0f);
    }
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
}

TEST(Random, PointsInAndOnTheUnitShapes) {
    Random r(5);
    for (int i = 0; i < 1000; ++i) {
        // The squared length has the same bound of 1 as the length, so no square root is needed.
        ASSERT_LE(pf::SqrMagnitude(r.InsideUnitCircle()), 1.0f);
        ASSERT_LE(pf::SqrMagnitude(r.InsideUnitSphere()), 1.0f);
        ASSERT_NEAR(pf::Magnitude(r.OnUnitSphere()), 1.0f, 1e-6f);
    }
}

} // namespace
