// The world-space geometry of one collider: what it is, where it sits and how
// big it is once its transform's scale is applied. The physics world builds
// its Bullet shapes from this, and ray casts and bounds are exact tests on it.
#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

#include <optional>

namespace pf {

enum class ShapeKind { Sphere, Box, Capsule };

struct ColliderShape {
    ShapeKind kind = ShapeKind::Sphere;
    Vector3 center;          // world position of the shape's centre
    Quaternion rotation;     // world orientation
    Vector3 halfExtents;     // box
    float radius = 0.f;      // sphere, capsule
    float halfSegment = 0.f; // capsule: half the distance between its two cap centres
    int axis = 1;            // capsule: 0 x, 1 y, 2 z in the shape's own frame

    // Same kind and size (placement aside).
    bool SameSize(const ColliderShape& o) const {
        return kind == o.kind && halfExtents == o.halfExtents && radius == o.radius &&
               halfSegment == o.halfSegment && axis == o.axis;
    }
};

struct ShapeRayHit {
    float distance = 0.f;
    Vector3 point;
    Vector3 normal;
};

// The first point where the ray enters the shape within maxDistance. A ray that
// starts inside the shape does not hit it.
std::optional<ShapeRayHit> RaycastShape(const ColliderShape& shape, const Ray& ray, float maxDistance);

// The world axis-aligned box around the shape.
Bounds ShapeBounds(const ColliderShape& shape);

} // namespace pf
