/*
 * Finds where a ray enters a box by intersecting the ranges of t in which it lies between each
 * pair of faces.
 */
#include "platform/math/Bounds.h"

#include <algorithm>
#include <limits>

namespace pf {

std::optional<float> Bounds::IntersectRay(const Ray& ray) const {
    // Slab test, one axis at a time.
    Vector3 lo = Min(), hi = Max();
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        float o = ray.origin[axis], d = ray.direction[axis];
        if (std::fabs(d) < 1e-12f) {
            // A ray parallel to this pair of faces never crosses them, so only its origin decides.
            if (o < lo[axis] || o > hi[axis]) return std::nullopt;
            continue;
        }
        float t1 = (lo[axis] - o) / d, t2 = (hi[axis] - o) / d;
        // A negative direction swaps the faces: slab 1..3, origin 5, direction -1 gives t1 = 4, t2
        // = 2.
        tNear = std::max(tNear, std::min(t1, t2));
        tFar = std::min(tFar, std::max(t1, t2));
        if (tNear > tFar) return std::nullopt;
    }
    if (tFar < 0.0f) return std::nullopt;
    return std::max(tNear, 0.0f);
}

} // namespace pf
