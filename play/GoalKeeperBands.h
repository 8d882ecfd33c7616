// How the keeper reads a kick: the aim marker's point sorted into a height and
// a width band, the dive trigger of the pair, and the animation speeds that
// the keeper's level gives. Free functions, so the keeper component and the
// tests share one set of rules.
#pragma once

#include "play/E_GoalDetermineHeightType.h"
#include "play/E_GoalDetermineWidthType.h"

#include <optional>
#include <string_view>

struct GoalKeeperBands {
    E_GoalDetermineHeightType height = E_GoalDetermineHeightType::Max;
    E_GoalDetermineWidthType width = E_GoalDetermineWidthType::Max;
};

// Height from the marker's y less the offset: below 0.8 low, below 1.6 middle,
// else high.
E_GoalDetermineHeightType GoalKeeperHeightBand(float markerY, float offsetHeight);
// Width from the marker's x: within 0.3 of the centre, else bands 0.9, 1.8 and
// 2.7 wide on each side; x = 0.3 is already right of centre. Not a number: Max.
E_GoalDetermineWidthType GoalKeeperWidthBand(float markerX);
GoalKeeperBands GoalKeeperBandsOf(float markerX, float markerY, float offsetHeight);

// The dive trigger of a band pair ("Center_Low", "R_21", "L_9", ...); empty
// for a pair outside the tables.
std::string_view GoalKeeperDiveTrigger(E_GoalDetermineHeightType height, E_GoalDetermineWidthType width);

// The level's interpolation point: min(level / 15, 1), never below 0.
float GoalKeeperLevelFactor(int level);
// The keeper's animation speed at a level: from minSpeed to maxSpeed at min(level / 5, 1).
float GoalKeeperLevelSpeed(int level, float minSpeed, float maxSpeed);

// What one reaction asks of the animator: a trigger (may be empty) and a
// speed (none: the speed is left as it is).
struct GoalKeeperAnimation {
    std::string_view trigger;
    std::optional<float> speed;
};

// The dive of a band pair at level speed v: near low dives (centre and the two
// nearest bands on each side) play at v * 1.3, every other dive at v. A band
// outside the tables sets only the speed v when the height is low or outside
// the three heights, and nothing otherwise.
GoalKeeperAnimation GoalKeeperDive(const GoalKeeperBands& bands, float v);

// The fire-shot reaction of a width at level speed v: "N_1" for the centre and
// "N_2" for the left bands at v * 1.3, "N_3" for the right bands at v; any
// other width only sets the speed v.
GoalKeeperAnimation GoalKeeperFireShotReaction(E_GoalDetermineWidthType width, float v);
