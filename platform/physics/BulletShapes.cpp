/*
 * Turns the size part of a ColliderShape into a new Bullet shape owned by the caller, and derives
 * an inner radius from the same fields. Both raise radii and box extents to the same minimum, so
 * the two agree even for a collider of zero size.
 */
#include "platform/physics/BulletShapes.h"

#include "platform/physics/PhysicsRecords.h"

#include <algorithm>

namespace pf {
namespace {
// Bullet needs some size to work with; a zero-sized collider still collides as a speck.
constexpr float kMinSize = 1e-4f;
} // namespace

std::unique_ptr<btCollisionShape> MakeBulletShape(const ColliderShape& s) {
    switch (s.kind) {
    case ShapeKind::Sphere:
        return std::make_unique<btSphereShape>(std::max(s.radius, kMinSize));
    case ShapeKind::Box: {
        const btVector3 h(std::max(s.halfExtents.x, kMinSize), std::max(s.halfExtents.y, kMinSize),
                          std::max(s.halfExtents.z, kMinSize));
        return std::make_unique<btBoxShape>(h);
    }
    case ShapeKind::Capsule: {
        const float r = std::max(s.radius, kMinSize);
        // Bullet adds the caps to this height itself, so radius 1 and halfSegment 2 pass 4 and
        // give a capsule 6 long.
        const float height = 2.f * s.halfSegment; // between the cap centres
        if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(r, height);
        if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, height);
        return std::make_unique<btCapsuleShape>(r, height);
    }
    }
    return std::make_unique<btSphereShape>(kMinSize);
}

float InnerRadius(const ColliderShape& s) {
    switch (s.kind) {
    case ShapeKind::Sphere:
    case ShapeKind::Capsule:
        return std::max(s.radius, kMinSize);
    case ShapeKind::Box:
        // The thinnest direction limits the ball: half extents (2, 0.5, 1) give 0.5.
        return std::max(std::min({s.halfExtents.x, s.halfExtents.y, s.halfExtents.z}), kMinSize);
    }
    return kMinSize;
}

} // namespace pf
