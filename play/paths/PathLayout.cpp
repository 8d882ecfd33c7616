/*
 * Works out the numbers for fitting a path shape to the ball spot: its stretch and turn, how many
 * gates to use, the curve's control points and the samples for the drawn line. The functions keep
 * no state and move nothing themselves; the caller applies what they return.
 */
#include "play/paths/PathLayout.h"

#include "foundation/Debug.h"
#include "platform/log/EngineLog.h"
#include "platform/math/MathUtil.h"

#include <cmath>
#include <string>

namespace goalpath {

ShapePose StretchToBall(const pf::Vector3& ball, float divScaleSize) {
    ShapePose pose;
    const float length = pf::Magnitude(ball);
    // With the ball 12 away and an authored start at z = -8, the stretch is 12 / 8 = 1.5.
    const float stretch = length / -divScaleSize;
    if (std::isfinite(stretch)) {
        pose.localScale.z = stretch;
    } else {
        pf::EngineLog::Warning("GoalPathDrawLine_Com: the shape's start lies on the goal line (z " +
                               std::to_string(divScaleSize) + "), keeping its length");
    }
    const pf::Vector3 dir = length > 0.f ? ball / length : pf::Vector3::Zero();
    // A ball straight out at negative z gives atan2(0, -1) = 180, plus 180 a full circle, so the
    // shape keeps its authored heading. A ball at the origin has a zero direction and gets 180.
    pose.yawDegrees = std::atan2(dir.x, dir.z) * pf::kRad2Deg + 180.f;
    return pose;
}

int GatesInPlay(int asked, int available) {
    // Equality logs too, although the count is unchanged: 5 asked of 5 logs and returns 5. A
    // negative count passes through.
    if (asked >= available) {
        Debug::LogErrorFormat(" SetGoalPathTarget Over Count : {0}, {1}", asked, available);
        return available;
    }
    return asked;
}

std::vector<pf::Vector3> ControlPoints(const pf::Vector3& start, const std::vector<pf::Vector3>& points,
                                       const pf::Vector3& end) {
    std::vector<pf::Vector3> out;
    // Four more than the authoring points, so even an empty list yields four control points.
    out.reserve(points.size() + 4);
    out.push_back(start);
    out.push_back(start);
    out.insert(out.end(), points.begin(), points.end());
    out.push_back(end);
    out.push_back(end);
    return out;
}

std::vector<pf::Vector3> LinePoints(const pf::CurvePath& curve, int count) {
    std::vector<pf::Vector3> out;
    if (count <= 0) return out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        out.push_back(curve.PointAt(static_cast<float>(i) / static_cast<float>(count)));
    return out;
}

} // namespace goalpath
