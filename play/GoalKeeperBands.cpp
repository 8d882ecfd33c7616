/*
 * Sorts the aim marker's point into a height and a width band by fixed limits, then uses the pair
 * to look up a dive trigger and choose its speed. The enum values serve directly as table indices,
 * so reordering either enum changes which dive is played. Nothing here keeps state: each result
 * depends on the arguments alone.
 */
#include "play/GoalKeeperBands.h"

#include "platform/math/MathUtil.h"

#include <algorithm>
#include <array>

namespace {

using H = E_GoalDetermineHeightType;
using W = E_GoalDetermineWidthType;

// Triggers by width (rows in enumeration order) and height (low, middle, high).
constexpr std::array<std::array<std::string_view, 3>, 9> kDiveTriggers{{
    {"Center_Low", "Center_Middle", "Center_Jump"},
    {"R_22", "R_13", "R_4"},
    {"R_21", "R_12", "R_3"},
    {"R_20", "R_11", "R_2"},
    {"R_19", "R_10", "R_1"},
    {"L_24", "L_15", "L_6"},
    {"L_25", "L_16", "L_7"},
    {"L_26", "L_17", "L_8"},
    {"L_27", "L_18", "L_9"},
}};

constexpr float kNearLowBoost = 1.3f;

bool InTable(W width) {
    return width >= W::Center && width < W::Max;
}

bool IsNearLow(W width) {
    return width == W::Center || width == W::Left_Dist0 || width == W::Left_Dist1 ||
           width == W::Right_Dist0 || width == W::Right_Dist1;
}

} // namespace

// A marker at 2.0 with an offset of 0.5 gives 1.5, which is Middle. A value that is not a number
// fails both tests and ends as High.
E_GoalDetermineHeightType GoalKeeperHeightBand(float markerY, float offsetHeight) {
    const float y = markerY - offsetHeight;
    if (y < 0.8f) return H::Low;
    if (y < 1.6f) return H::Middle;
    return H::High;
}

E_GoalDetermineWidthType GoalKeeperWidthBand(float x) {
    if (x > -0.3f && x < 0.3f) return W::Center;
    if (x >= 0.3f) {
        if (x < 0.9f) return W::Right_Dist0;
        if (x < 1.8f) return W::Right_Dist1;
        if (x < 2.7f) return W::Right_Dist2;
        return W::Right_Dist3;
    }
    if (x <= -0.3f) {
        if (x > -0.9f) return W::Left_Dist0;
        if (x > -1.8f) return W::Left_Dist1;
        if (x > -2.7f) return W::Left_Dist2;
        return W::Left_Dist3;
    }
    // Reached when x is not a number, since every comparison above is then false.
    return W::Max;
}

GoalKeeperBands GoalKeeperBandsOf(float markerX, float markerY, float offsetHeight) {
    return {GoalKeeperHeightBand(markerY, offsetHeight), GoalKeeperWidthBand(markerX)};
}

// Left bands give R_ names because the bands are seen from the kicker, whom the keeper faces:
// Left_Dist1 with Low is "R_21". The range test comes first because Max, or a value cast from
// outside the enum, would index past the table.
std::string_view GoalKeeperDiveTrigger(E_GoalDetermineHeightType height, E_GoalDetermineWidthType width) {
    if (!InTable(width) || height < H::Low || height >= H::Max) return {};
    return kDiveTriggers[static_cast<std::size_t>(width)][static_cast<std::size_t>(height)];
}

float GoalKeeperLevelFactor(int level) {
    // The cast avoids integer division, which would give 0 for every level from 0 to 14. Level 6
    // gives 0.4.
    return pf::Clamp01(std::min(static_cast<float>(level) / 15.f, 1.f));
}

// Full speed comes at level 5, well before the level factor above reaches 1. With speeds 1.0 and
// 1.5, level 2 gives 0.4 of the way, or 1.2.
float GoalKeeperLevelSpeed(int level, float minSpeed, float maxSpeed) {
    return pf::Lerp(minSpeed, maxSpeed, std::min(static_cast<float>(level) / 5.f, 1.f));
}

// At v = 1, Low with Left_Dist1 gives "R_21" at 1.3, and Low with Left_Dist2 gives "R_20" at 1.
GoalKeeperAnimation GoalKeeperDive(const GoalKeeperBands& bands, float v) {
    const std::string_view trigger = GoalKeeperDiveTrigger(bands.height, bands.width);
    switch (bands.height) {
    case H::Low:
        if (trigger.empty()) return {{}, v};
        return {trigger, IsNearLow(bands.width) ? v * kNearLowBoost : v};
    case H::Middle:
    case H::High:
        // This result holds no speed at all, so the animator keeps its current one, whereas the
        // Low case above still sets v.
        if (trigger.empty()) return {};
        return {trigger, v};
    default:
        return {{}, v};
    }
}

GoalKeeperAnimation GoalKeeperFireShotReaction(E_GoalDetermineWidthType width, float v) {
    switch (width) {
    case W::Center:
        return {"N_1", v * kNearLowBoost};
    case W::Left_Dist0:
    case W::Left_Dist1:
    case W::Left_Dist2:
    case W::Left_Dist3:
        return {"N_2", v * kNearLowBoost};
    case W::Right_Dist0:
    case W::Right_Dist1:
    case W::Right_Dist2:
    case W::Right_Dist3:
        return {"N_3", v};
    default:
        return {{}, v};
    }
}
