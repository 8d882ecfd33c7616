// The geometry of laying out a goal-target path for a turn: a shape authored
// for a reference ball distance is stretched along its length and turned
// about the vertical axis so that it runs from the ball spot to the goal; its
// curve runs from the start through the authoring points to the end; and the
// first gates of the shape are put in play.
#pragma once

#include "platform/math/Vector3.h"
#include "platform/tween/CurvePath.h"

#include <vector>

namespace goalpath {

struct ShapePose {
    pf::Vector3 localScale{1.f, 1.f, 1.f};
    float yawDegrees = 0.f;
};

// The shape's local scale (1, 1, |ball| / -divScaleSize) and its turn
// atan2(x, z) of the ball direction + 180 degrees. divScaleSize is the z of
// the shape's authored start (negative, the ball side of the goal); a start
// authored at z = 0 cannot give a length, so the shape keeps its length
// (logged).
ShapePose StretchToBall(const pf::Vector3& ball, float divScaleSize);

// The gates in play for `asked`: asking for as many as the shape has or more
// uses them all and logs " SetGoalPathTarget Over Count : {0}, {1}".
int GatesInPlay(int asked, int available);

// Control points of the curve: the start and end doubled around the authoring points.
std::vector<pf::Vector3> ControlPoints(const pf::Vector3& start, const std::vector<pf::Vector3>& points,
                                       const pf::Vector3& end);
// `count` points of the drawn line, point i at fraction i / count of the
// curve (so the last lies short of the end).
std::vector<pf::Vector3> LinePoints(const pf::CurvePath& curve, int count);

} // namespace goalpath
