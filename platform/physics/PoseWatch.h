// Tells whether a transform's world pose may have changed since it was last
// captured, without computing the pose: it remembers the local position,
// rotation and scale of the transform and of each of its parents, and any
// difference (or a different parent chain) counts as a change. The physics
// world keeps one per body and collider, so objects that stand still cost a few
// comparisons a step.
#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <vector>

namespace pf {

class Transform;

class PoseWatch {
public:
    bool Changed(const Transform& transform) const;
    void Capture(const Transform& transform);
    void Invalidate() { m_Valid = false; }

private:
    struct Link {
        const Transform* transform;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    std::vector<Link> m_Chain; // the transform first, then its parents
    bool m_Valid = false;
};

} // namespace pf
