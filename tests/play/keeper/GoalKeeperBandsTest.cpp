// How the keeper reads the aim marker: bands, dive triggers and speeds.
#include "play/GoalKeeperBands.h"
#include "play/GoalKeeperClips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

using H = E_GoalDetermineHeightType;
using W = E_GoalDetermineWidthType;

namespace {

constexpr float kOffset = 0.3f; // the keeper's DetermineOffsetHeight

// One aim marker with the bands, trigger and speed expected for it. In the rows below, positive x
// gives Right bands with L_ triggers and negative x gives Left bands with R_ triggers, so the two
// letters are opposite on purpose of the data and must not be evened out.
struct MarkerCase {
    float x, y;
    H height;
    W width;
    const char* trigger;
    float speedFactor; // of the level speed
};

class MarkerBands : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(MarkerBands, GiveTheDiveAndItsSpeed) {
    const MarkerCase& c = GetParam();
    const GoalKeeperBands b = GoalKeeperBandsOf(c.x, c.y, kOffset);
    EXPECT_EQ(b.height, c.height);
    EXPECT_EQ(b.width, c.width);
    const float v = 1.2f;
    const GoalKeeperAnimation dive = GoalKeeperDive(b, v);
    EXPECT_EQ(dive.trigger, c.trigger);
    // The speed is optional, so it has to be there before the next line reads it.
    ASSERT_TRUE(dive.speed);
    EXPECT_FLOAT_EQ(*dive.speed, v * c.speedFactor);
}

// With the offset of 0.3 the height edges 0.8 and 1.6 lie at marker heights 1.1 and 1.9. For
// example (-1.0, 0.5) gives 0.2, which is low, and a width of 1.0 between 0.9 and 1.8, which is
// Left_Dist1. The faster 1.3 appears only on low dives to the centre, Dist0 and Dist1.
INSTANTIATE_TEST_SUITE_P(Keeper, MarkerBands,
                         ::testing::Values(
                             // The marker's height is banded after the offset: 1.0 - 0.3 is below 0.8, so
                             // this centre marker is a low one, not a middle one.
                             MarkerCase{0.25f, 1.0f, H::Low, W::Center, "Center_Low", 1.3f},
                             MarkerCase{-1.0f, 0.5f, H::Low, W::Left_Dist1, "R_21", 1.3f},
                             MarkerCase{3.0f, 2.5f, H::High, W::Right_Dist3, "L_9", 1.f},
                             MarkerCase{0.f, 1.5f, H::Middle, W::Center, "Center_Middle", 1.f},
                             MarkerCase{0.f, 3.f, H::High, W::Center, "Center_Jump", 1.f},
                             MarkerCase{0.3f, 0.f, H::Low, W::Right_Dist0, "L_24", 1.3f},
                             MarkerCase{-0.3f, 0.f, H::Low, W::Left_Dist0, "R_22", 1.3f},
                             MarkerCase{2.f, 0.5f, H::Low, W::Right_Dist2, "L_26", 1.f},
                             MarkerCase{-3.5f, 0.2f, H::Low, W::Left_Dist3, "R_19", 1.f},
                             MarkerCase{-2.f, 1.5f, H::Middle, W::Left_Dist2, "R_11", 1.f},
                             MarkerCase{1.f, 1.5f, H::Middle, W::Right_Dist1, "L_16", 1.f},
                             MarkerCase{-5.f, 3.f, H::High, W::Left_Dist3, "R_1", 1.f}));

TEST(KeeperBands, EdgesBelongToTheOuterBand) {
    // The offset is 0 here, so the values are the edges themselves: exactly 0.8 is already middle
    // and exactly 1.6 already high. There is no lower limit, and a negative height counts as low.
    EXPECT_EQ(GoalKeeperHeightBand(0.8f, 0.f), H::Middle);
    EXPECT_EQ(GoalKeeperHeightBand(1.6f, 0.f), H::High);
    EXPECT_EQ(GoalKeeperHeightBand(-2.f, 0.f), H::Low);
    // The width edges are 0.3, 0.9, 1.8 and 2.7, the same on both sides. A value on an edge
    // belongs to the band further from the centre, for negative x too.
    const std::pair<float, W> edges[] = {
        {0.29f, W::Center},     {0.3f, W::Right_Dist0}, {0.9f, W::Right_Dist1},  {1.8f, W::Right_Dist2},
        {2.7f, W::Right_Dist3}, {-0.29f, W::Center},    {-0.3f, W::Left_Dist0},  {-0.9f, W::Left_Dist1},
        {-1.8f, W::Left_Dist2}, {-2.7f, W::Left_Dist3}, {0.89f, W::Right_Dist0}, {-0.89f, W::Left_Dist0},
    };
    for (const auto& [x, w] : edges)
        EXPECT_EQ(GoalKeeperWidthBand(x), w) << x;
    // NaN compares false with every number, so it belongs to no band; Max is the answer that
    // stands for none.
    EXPECT_EQ(GoalKeeperWidthBand(std::nanf("")), W::Max);
}

TEST(KeeperBands, APairOutsideTheTablesSetsOnlyTheSpeedOfALowOrUnknownHeight) {
    const float v = 1.4f;
    // A low dive with a known width near the centre would run at 1.3 times v. Without a width
    // there is no trigger, and the speed is the plain v.
    const GoalKeeperAnimation low = GoalKeeperDive({H::Low, W::Max}, v);
    EXPECT_TRUE(low.trigger.empty());
    EXPECT_EQ(low.speed, v);
    // These two heights leave the speed empty, so a caller must check it before use and must not
    // take it for zero.
    for (H h : {H::Middle, H::High}) {
        const GoalKeeperAnimation a = GoalKeeperDive({h, W::Max}, v);
        EXPECT_TRUE(a.trigger.empty());
        EXPECT_FALSE(a.speed);
    }
    const GoalKeeperAnimation height = GoalKeeperDive({H::Max, W::Center}, v);
    EXPECT_TRUE(height.trigger.empty());
    EXPECT_EQ(height.speed, v);
}

// Max serves as the count, so both enums have to run from 0 without gaps, with Max last. A new
// band therefore needs a trigger and a motion of its own before this passes.
TEST(KeeperBands, EveryDiveHasItsOwnTriggerAndMotion) {
    std::set<std::string> seen;
    for (int h = 0; h < static_cast<int>(H::Max); ++h)
        for (int w = 0; w < static_cast<int>(W::Max); ++w) {
            const std::string_view t = GoalKeeperDiveTrigger(static_cast<H>(h), static_cast<W>(w));
            ASSERT_FALSE(t.empty());
            // insert reports false for a name already in the set, so two dives sharing a trigger
            // are caught here.
            EXPECT_TRUE(seen.insert(std::string(t)).second) << t;
            EXPECT_NE(FindGoalKeeperMotion(t), nullptr) << t;
        }
    // Three heights times nine widths: the centre and four distances on each side.
    EXPECT_EQ(seen.size(), 27u);
    // These are the fire-shot reactions, which are not in the dive table but need a motion as
    // well.
    for (const char* n : {"N_1", "N_2", "N_3"})
        EXPECT_NE(FindGoalKeeperMotion(n), nullptr) << n;
}

TEST(KeeperBands, LevelSetsSpeedAndReachFactor) {
    // In these cases each level adds 0.1 to the base of 1: level 2 gives 1.2 and level 5 reaches
    // the cap of 1.5. Levels below 0 count as 0.
    const std::pair<int, float> speeds[] = {{-3, 1.f}, {0, 1.f}, {2, 1.2f}, {5, 1.5f}, {12, 1.5f}};
    for (const auto& [level, speed] : speeds)
        EXPECT_FLOAT_EQ(GoalKeeperLevelSpeed(level, 1.f, 1.5f), speed) << level;
    // The factor is level / 15 held between 0 and 1, so level 3 gives 0.2 and level 40 stays at 1.
    const std::pair<int, float> factors[] = {{-1, 0.f}, {0, 0.f}, {3, 0.2f}, {15, 1.f}, {40, 1.f}};
    for (const auto& [level, a] : factors)
        EXPECT_FLOAT_EQ(GoalKeeperLevelFactor(level), a) << level;
}

// Only the side matters, not the distance: the nearest and the furthest band of a side give the
// same trigger. The centre and the left run at 1.3 times the level speed, the right at the plain
// speed. An unknown width has no trigger but still sets a speed, unlike a middle or high dive.
TEST(KeeperBands, FireShotReactionBySide) {
    const float v = 1.1f;
    const std::tuple<W, const char*, float> cases[] = {
        {W::Center, "N_1", 1.3f},     {W::Left_Dist0, "N_2", 1.3f}, {W::Left_Dist3, "N_2", 1.3f},
        {W::Right_Dist0, "N_3", 1.f}, {W::Right_Dist3, "N_3", 1.f}, {W::Max, "", 1.f},
    };
    for (const auto& [w, trigger, factor] : cases) {
        const GoalKeeperAnimation a = GoalKeeperFireShotReaction(w, v);
        EXPECT_EQ(a.trigger, trigger);
        ASSERT_TRUE(a.speed);
        EXPECT_FLOAT_EQ(*a.speed, v * factor);
    }
}

} // namespace
