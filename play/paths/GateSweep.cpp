/*
 * Tests a ball's straight step against a gate's box by clipping the segment against one pair of
 * box faces per axis. BallSweepTouches moves the step into the box's own space and grows the box
 * by the ball's radius, which reduces the ball to a point; SegmentMeetsBox then decides.
 */
#include "play/paths/GateSweep.h"

#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

namespace goalpath {

bool SegmentMeetsBox(const pf::Vector3& a, const pf::Vector3& b, const pf::Vector3& boxMin,
                     const pf::Vector3& boxMax) {
    // The fractions of the segment still inside each axis range handled so far; starting from 0..1
    // leaves out the line beyond a and b. Going from -1 to 3 against a range 0..1 gives 0.25..0.5.
    float enter = 0.f, leave = 1.f;
    const float from[3] = {a.x, a.y, a.z};
    const float to[3] = {b.x, b.y, b.z};
    const float lo[3] = {boxMin.x, boxMin.y, boxMin.z};
    const float hi[3] = {boxMax.x, boxMax.y, boxMax.z};
    for (int i = 0; i < 3; ++i) {
        const float d = to[i] - from[i];
        // No movement along this axis would divide by zero; the fixed coordinate must already lie
        // in the range. A ball at rest is tested this way on all three axes.
        if (d == 0.f) {
            if (from[i] < lo[i] || from[i] > hi[i]) return false;
            continue;
        }
        float t0 = (lo[i] - from[i]) / d;
        float t1 = (hi[i] - from[i]) / d;
        // Moving towards lower values meets the high face first.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

bool BallSweepTouches(const pf::BoxCollider& box, const pf::Vector3& a, const pf::Vector3& b, float radius) {
    const pf::Transform& t = box.GetTransform();
    const pf::Vector3 la = t.InverseTransformPoint(a);
    const pf::Vector3 lb = t.InverseTransformPoint(b);
    const pf::Vector3 scale = t.LossyScale();
    // World radius to local units: 0.1 under scale 2 becomes 0.05. The absolute value keeps a
    // mirrored axis from shrinking the box, and a zero scale adds nothing.
    auto local = [radius](float s) { return s != 0.f ? radius / std::fabs(s) : 0.f; };
    const pf::Vector3 grow{local(scale.x), local(scale.y), local(scale.z)};
    const pf::Vector3 half = box.Size() * 0.5f;
    return SegmentMeetsBox(la, lb, box.Center() - half - grow, box.Center() + half + grow);
}

} // namespace goalpath
