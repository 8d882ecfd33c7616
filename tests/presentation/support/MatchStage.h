// The main scene's match for the presentation tests, driven through real
// kicks: a stage with the ball straight in front of the goal.
#pragma once

#include "data/mission/MissionCsvText.h"
#include "play/road/RoadWorld.h"

#include <string>

namespace presentation_test {

using mission_test::Cells;

// Two stages: ball 20 m straight out, no ring, icon, wall, keeper; many goals needed.
inline std::string StraightStage(Cells changes = {}) {
    Cells c{{"BallMinX", "0"},         {"BallMaxX", "0"},          {"BallMinZ", "20"},
            {"BallMaxZ", "20"},        {"ModeTargetPersent", "0"}, {"ModeBonusPersent", "0"},
            {"PostNWallSide", "none"}, {"GoalCount", "20"},        {"ShootCount", "30"}};
    for (auto& [k, v] : changes)
        c[k] = v;
    return mission_test::Csv({mission_test::ValidRow(0, c), mission_test::ValidRow(1, c)});
}

inline const pf::Vector2 kStraight{0.f, 1100.f};

} // namespace presentation_test
