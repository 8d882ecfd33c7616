// A simulated body: the physics world moves it by its velocity, gravity and
// contacts and writes its pose back to the transform after each step. Its
// shape is the colliders on its own object. A kinematic body is not simulated:
// its colliders (here and on child objects) follow their transforms, and their
// motion pushes what they touch. Moving a simulated body's transform from game
// code teleports it.
//
// Bodies never sleep. Fast bodies get continuous collision detection, so a
// ball moving several times its radius a step does not pass through a post.
// Drag slows the velocity by 1 / (1 + step * drag) each step, angular drag the
// same for the spin.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace pf {

class PhysicsWorld;
struct BodyRecord;

class RigidBody : public Component {
public:
    float Mass() const { return m_Mass; }
    void SetMass(float mass);

    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second about each world axis.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);
    float MaxAngularVelocity() const { return m_MaxAngularVelocity; }
    void SetMaxAngularVelocity(float radiansPerSecond);

    bool IsKinematic() const { return m_Kinematic; }
    void SetKinematic(bool kinematic);
    bool UsesGravity() const { return m_UseGravity; }
    void SetUseGravity(bool use);
    float Drag() const { return m_Drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float drag);

    // Pose of the simulated body (the transform's when it is not simulated).
    Vector3 Position() const;
    Quaternion Rotation() const;
    // Being simulated now (running, not kinematic, with at least one collider).
    bool IsSimulated() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld;
    void Changed();

    BodyRecord* m_Record = nullptr;
    float m_Mass = 1.f;
    Vector3 m_Velocity;
    Vector3 m_AngularVelocity;
    float m_MaxAngularVelocity = 7.f;
    bool m_Kinematic = false;
    bool m_UseGravity = true;
    float m_Drag = 0.f;
    float m_AngularDrag = 0.05f;
};

} // namespace pf
