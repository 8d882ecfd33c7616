/*
 * Ties a collider to the physics world and works out its geometry from the transform whenever it
 * is asked for. Enabling and disabling add and remove it, while the setters only mark it changed
 * so that the world can pick the change up. Ray tests and bounds go through WorldShape and so do
 * not depend on a step having run.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

#include <cmath>

namespace pf {

void Collider::SetTrigger(bool trigger) {
    if (m_Trigger == trigger) return;
    m_Trigger = trigger;
    MarkChanged();
}

void Collider::SetCenter(const Vector3& center) {
    if (m_Center == center) return;
    m_Center = center;
    MarkChanged();
}

void Collider::SetMaterial(PhysicsMaterialPtr material) {
    m_Material = std::move(material);
    // Assigning the same material again also marks a change, as there is no equality test here.
    MarkChanged();
}

RigidBody* Collider::AttachedBody() const {
    // The search starts at the collider's own object, so a body there wins over one on a parent;
    // bodies that are switched off are passed over.
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        for (RigidBody* body : t->Object().GetAll<RigidBody>())
            if (body->IsActiveAndEnabled()) return body;
    return nullptr;
}

ColliderShape Collider::ShapeAt(const Vector3& position, const Quaternion& rotation,
                                const Vector3& scale) const {
    ColliderShape shape;
    shape.rotation = rotation;
    // The centre uses the signed scale so that a mirrored object mirrors the offset, while sizes
    // take absolute values to stay non-negative.
    shape.center = position + rotation * Scale(m_Center, scale);
    FillSize(shape, {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return shape;
}

ColliderShape Collider::WorldShape() const {
    const Transform& t = GetTransform();
    return ShapeAt(t.Position(), t.Rotation(), t.LossyScale());
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    const auto hit = RaycastShape(WorldShape(), ray, maxDistance);
    if (!hit) return std::nullopt;
    return RaycastHit{hit->point, hit->normal, hit->distance, const_cast<Collider*>(this), AttachedBody()};
}

void Collider::OnEnabled() {
    GetEngine().Module<PhysicsWorld>().AddCollider(*this);
}

void Collider::OnDisabled() {
    if (auto* world = GetEngine().FindModule<PhysicsWorld>()) world->RemoveCollider(*this);
}

void Collider::MarkChanged() {
    // Without a record the collider is not in the world and there is nothing to refresh.
    if (m_Record)
        if (auto* world = GetEngine().FindModule<PhysicsWorld>()) world->MarkColliderChanged(*this);
}

} // namespace pf
