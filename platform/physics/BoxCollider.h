// A box-shaped collider, sized in the object's space and turned with it.
#pragma once

#include "platform/physics/Collider.h"

namespace pf {

class BoxCollider : public Collider {
public:
    ShapeKind Kind() const override { return ShapeKind::Box; }
    // Full edge lengths before the object's scale.
    const Vector3& Size() const { return m_Size; }
    void SetSize(const Vector3& size);

protected:
    void FillSize(ColliderShape& shape, const Vector3& absScale) const override;

private:
    Vector3 m_Size = Vector3::One();
};

} // namespace pf
