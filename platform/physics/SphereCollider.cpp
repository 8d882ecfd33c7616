/*
 * Keeps a sphere's radius at zero or above and scales it into the shape description.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace pf {

void SphereCollider::SetRadius(float radius) {
    radius = std::fmax(radius, 0.f);
    if (radius == m_Radius) return;
    m_Radius = radius;
    MarkChanged();
}

void SphereCollider::FillSize(ColliderShape& shape, const Vector3& absScale) const {
    shape.kind = ShapeKind::Sphere;
    // Radius 0.5 under scale (1, 3, 2) gives 1.5.
    shape.radius = m_Radius * std::max({absScale.x, absScale.y, absScale.z});
}

} // namespace pf
