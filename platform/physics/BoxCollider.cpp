/*
 * Keeps the box's edge lengths non-negative and turns them into scaled half extents when the base
 * class asks for a shape.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

namespace pf {

void BoxCollider::SetSize(const Vector3& size) {
    const Vector3 s{std::fmax(size.x, 0.f), std::fmax(size.y, 0.f), std::fmax(size.z, 0.f)};
    if (s == m_Size) return;
    m_Size = s;
    MarkChanged();
}

void BoxCollider::FillSize(ColliderShape& shape, const Vector3& absScale) const {
    shape.kind = ShapeKind::Box;
    // Edges (2, 4, 6) at scale (1, 0.5, 1) give half extents (1, 1, 3).
    shape.halfExtents = Scale(m_Size, absScale) * 0.5f;
}

} // namespace pf
