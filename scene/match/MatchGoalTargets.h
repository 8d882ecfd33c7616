// The goal-face targets of the main scene: the ring target with its blink
// overlay, the bonus icon, the bonus board's twelve panels, and the goal-path
// manager with its shapes. Called by the match builder, which keeps the
// components in the MatchScene.
#pragma once

#include "scene/match/MainGameMatch.h"

namespace scene {

// The quads span the goal mouth with the texture coordinates the targets'
// offsets assume (play/targets/GoalFace.h).
void BuildGoalTargets(pf::Engine& engine, MatchScene& m);
void BuildGoalPaths(pf::Engine& engine, MatchScene& m);

} // namespace scene
