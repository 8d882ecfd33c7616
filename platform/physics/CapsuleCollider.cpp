/*
 * Clamps the capsule's sizes to zero or more, reports real changes to the base class, and works
 * out the scaled radius and segment when a shape is built.
 */
#include "platform/physics/CapsuleCollider.h"

#include <cmath>

namespace pf {

void CapsuleCollider::SetRadius(float radius) {
    radius = std::fmax(radius, 0.f);
    if (radius == m_Radius) return;
    m_Radius = radius;
    MarkChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height = std::fmax(height, 0.f);
    if (height == m_Height) return;
    m_Height = height;
    MarkChanged();
}

void CapsuleCollider::SetDirection(Axis axis) {
    if (axis == m_Axis) return;
    m_Axis = axis;
    MarkChanged();
}

void CapsuleCollider::FillSize(ColliderShape& shape, const Vector3& absScale) const {
    shape.kind = ShapeKind::Capsule;
    shape.axis = static_cast<int>(m_Axis);
    const float s[3] = {absScale.x, absScale.y, absScale.z};
    const int a = shape.axis;
    // The larger cross scale keeps the section round. Radius 0.5, height 2, axis Y and scale (2,
    // 3, 1) give radius 1, height 6 and halfSegment 3 - 1 = 2.
    shape.radius = m_Radius * std::fmax(s[(a + 1) % 3], s[(a + 2) % 3]);
    const float height = m_Height * s[a];
    shape.halfSegment = std::fmax(0.f, height * 0.5f - shape.radius);
}

} // namespace pf
