// The goal-target path shapes of the main scene: three layouts (a straight
// rise over the wall, a bend to the left, a bend to the right), each authored
// for a ball 20 m out, with four gates along it. The mission table's path
// stages use layouts 0 to 2 and ask for at most three gates.
#pragma once

#include <vector>

namespace pf {
class Engine;
class Transform;
} // namespace pf

class GoalPathDrawLine_Com;

namespace scene {

inline constexpr float kPathReferenceDistance = 20.f;

// Builds the shapes as children of `manager` (at the goal's origin), in layout order.
std::vector<GoalPathDrawLine_Com*> BuildGoalPathShapes(pf::Engine& engine, pf::Transform& manager);

} // namespace scene
