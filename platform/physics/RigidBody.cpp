/*
 * The velocity and pose accessors ask Simulated() for a live Bullet body: with one, reads come
 * from it, otherwise from the stored fields or the transform. The velocity setters write the field
 * as well as the body, so a value set outside simulation is kept. Mass, kinematic and gravity
 * changes reach the physics world through Changed(), which does nothing while there is no record.
 */
#include "platform/physics/RigidBody.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/PhysicsWorld.h"

#include <cmath>

namespace pf {
namespace {
// A record can exist while its body is outside the world, so both are checked.
btRigidBody* Simulated(BodyRecord* record) {
    return record && record->inWorld ? record->body.get() : nullptr;
}
} // namespace

void RigidBody::SetMass(float mass) {
    // Zero or a negative mass becomes 1e-6. Clamping before the comparison keeps a repeated bad
    // value from marking the body changed.
    mass = std::fmax(mass, 1e-6f);
    if (mass == m_Mass) return;
    m_Mass = mass;
    Changed();
}

Vector3 RigidBody::Velocity() const {
    if (btRigidBody* b = Simulated(m_Record)) return FromBullet(b->getLinearVelocity());
    return m_Velocity;
}

void RigidBody::SetVelocity(const Vector3& velocity) {
    m_Velocity = velocity;
    if (btRigidBody* b = Simulated(m_Record)) b->setLinearVelocity(ToBullet(velocity));
}

Vector3 RigidBody::AngularVelocity() const {
    if (btRigidBody* b = Simulated(m_Record)) return FromBullet(b->getAngularVelocity());
    return m_AngularVelocity;
}

void RigidBody::SetAngularVelocity(const Vector3& velocity) {
    Vector3 w = velocity;
    const float length = Magnitude(w);
    // Shortens the spin but keeps its axis: with a limit of 7, (0, 14, 0) is scaled by 0.5 to (0,
    // 7, 0). The limit is never negative, so a zero vector skips the division.
    if (length > m_MaxAngularVelocity) w = w * (m_MaxAngularVelocity / length);
    m_AngularVelocity = w;
    if (btRigidBody* b = Simulated(m_Record)) b->setAngularVelocity(ToBullet(w));
}

void RigidBody::SetMaxAngularVelocity(float radiansPerSecond) {
    m_MaxAngularVelocity = std::fmax(radiansPerSecond, 0.f);
}

void RigidBody::SetKinematic(bool kinematic) {
    if (kinematic == m_Kinematic) return;
    m_Kinematic = kinematic;
    Changed();
}

void RigidBody::SetUseGravity(bool use) {
    if (use == m_UseGravity) return;
    m_UseGravity = use;
    Changed();
}

void RigidBody::SetDrag(float drag) {
    m_Drag = std::fmax(drag, 0.f);
}
void RigidBody::SetAngularDrag(float drag) {
    m_AngularDrag = std::fmax(drag, 0.f);
}

Vector3 RigidBody::Position() const {
    if (btRigidBody* b = Simulated(m_Record)) return FromBullet(b->getWorldTransform().getOrigin());
    return GetTransform().Position();
}

Quaternion RigidBody::Rotation() const {
    if (btRigidBody* b = Simulated(m_Record)) return FromBullet(b->getWorldTransform().getRotation());
    return GetTransform().Rotation();
}

bool RigidBody::IsSimulated() const {
    return Simulated(m_Record) != nullptr;
}

void RigidBody::OnEnabled() {
    GetEngine().Module<PhysicsWorld>().AddBody(*this);
}

void RigidBody::OnDisabled() {
    if (auto* world = GetEngine().FindModule<PhysicsWorld>()) world->RemoveBody(*this);
}

void RigidBody::Changed() {
    if (!m_Record) return;
    if (auto* world = GetEngine().FindModule<PhysicsWorld>()) world->MarkBodyChanged(*this);
}

} // namespace pf
