// Base of the sphere, box and capsule colliders: a shape on a scene object that
// the physics world collides, reports contacts for and hits with rays. A
// collider is in the world while it is enabled on an active object; switching
// it or its object off takes it out at once (pairs it was touching are dropped
// without end events) and switching it on brings it back.
//
// A collider on the same object as a simulated rigid body moves with that
// body. Any other collider follows its transform: the world reads its pose
// before each step (a moved collider is teleported there; under a kinematic
// body it also carries the body's motion into contacts). Sizes are scaled by
// the transform's lossy scale; run-time changes of size, centre, trigger flag
// or material take effect at the next step.
#pragma once

#include "platform/core/Component.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/physics/RaycastHit.h"

#include <optional>

namespace pf {

class PhysicsWorld;
class RigidBody;
struct ColliderRecord;

class Collider : public Component {
public:
    virtual ShapeKind Kind() const = 0;

    bool IsTrigger() const { return m_Trigger; }
    void SetTrigger(bool trigger);
    // Offset of the shape from the object's origin, in the object's space.
    const Vector3& Center() const { return m_Center; }
    void SetCenter(const Vector3& center);
    // nullptr means the default surface (friction 0.6, no bounce).
    const PhysicsMaterialPtr& Material() const { return m_Material; }
    void SetMaterial(PhysicsMaterialPtr material);

    // The closest running rigid body on this object or above it.
    RigidBody* AttachedBody() const;
    // In the physics world now (enabled on an active object).
    bool InWorld() const { return m_Record != nullptr; }

    // Where the shape is now, from the transform.
    ColliderShape WorldShape() const;
    // The same for a given object pose.
    ColliderShape ShapeAt(const Vector3& position, const Quaternion& rotation, const Vector3& scale) const;
    Bounds WorldBounds() const { return ShapeBounds(WorldShape()); }
    // Exact ray test against this collider alone.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    // Fills kind and size of the shape for an object of the given scale.
    virtual void FillSize(ColliderShape& shape, const Vector3& absScale) const = 0;
    // Size, centre, trigger flag or material changed.
    void MarkChanged();

private:
    friend class PhysicsWorld;
    ColliderRecord* m_Record = nullptr;
    bool m_Trigger = false;
    Vector3 m_Center;
    PhysicsMaterialPtr m_Material;
};

} // namespace pf
