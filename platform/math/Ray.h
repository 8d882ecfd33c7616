// A half-line from origin along a unit direction: screen-point rays, ray casts.
#pragma once

#include "platform/math/Vector3.h"

namespace pf {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward(); // unit length (zero if built from a zero vector)

    constexpr Ray() = default;
    // The direction is normalised.
    Ray(const Vector3& origin_, const Vector3& direction_)
        : origin(origin_), direction(Normalized(direction_)) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace pf
