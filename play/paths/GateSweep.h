// The swept test of a goal-path gate: whether a ball moving in a straight
// line during one physics step touched the gate's box anywhere along the
// way. A trigger only sees where the ball is after each step, so a fast ball
// could otherwise cross a thin gate between two steps unseen.
#pragma once

#include "platform/math/Vector3.h"

namespace pf {
class BoxCollider;
}

namespace goalpath {

// Whether the segment a..b meets the axis-aligned box boxMin..boxMax (either
// end inside counts).
bool SegmentMeetsBox(const pf::Vector3& a, const pf::Vector3& b, const pf::Vector3& boxMin,
                     const pf::Vector3& boxMax);

// Whether a ball of `radius` (world units) moving from a to b touches the box
// collider, taken in the collider's own space with the ball's radius scaled
// per axis (exact for faces and edges, a little generous at the corners).
bool BallSweepTouches(const pf::BoxCollider& box, const pf::Vector3& a, const pf::Vector3& b, float radius);

} // namespace goalpath
