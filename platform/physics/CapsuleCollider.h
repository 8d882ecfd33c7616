// A capsule: a cylinder with half-sphere ends along one axis of the object
// (goal posts, the crossbar). The height includes both ends; a height below
// twice the radius gives a sphere.
#pragma once

#include "platform/physics/Collider.h"

namespace pf {

class CapsuleCollider : public Collider {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    ShapeKind Kind() const override { return ShapeKind::Capsule; }
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    float Height() const { return m_Height; }
    void SetHeight(float height);
    Axis Direction() const { return m_Axis; }
    void SetDirection(Axis axis);

protected:
    void FillSize(ColliderShape& shape, const Vector3& absScale) const override;

private:
    float m_Radius = 0.5f;
    float m_Height = 2.f;
    Axis m_Axis = Axis::Y;
};

} // namespace pf
