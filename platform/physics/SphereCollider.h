// A ball-shaped collider. Its radius grows with the largest axis of the
// object's scale.
#pragma once

#include "platform/physics/Collider.h"

namespace pf {

class SphereCollider : public Collider {
public:
    ShapeKind Kind() const override { return ShapeKind::Sphere; }
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);

protected:
    void FillSize(ColliderShape& shape, const Vector3& absScale) const override;

private:
    float m_Radius = 0.5f;
};

} // namespace pf
