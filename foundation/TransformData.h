// A record of a transform's local placement.
#pragma once

#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

// The rotation is held twice, as Euler angles and as a quaternion. The rotation setters and
// SetTransformData write both; a direct write to one public field leaves the other stale.
class TransformData {
public:
    pf::Vector3 m_LocalPos;
    pf::Vector3 m_LocalRot; // Euler angles in degrees
    pf::Vector3 m_LocalScale;
    // All zeros until a rotation is set, which is not a usable rotation.
    pf::Quaternion m_LocalQuatern{0, 0, 0, 0};

    void SetLocalRot(const pf::Vector3& euler) {
        m_LocalRot = euler;
        m_LocalQuatern = pf::Quaternion::Euler(euler);
    }
    void SetLocalRot(float x, float y, float z) { SetLocalRot(pf::Vector3{x, y, z}); }
    // Several Euler triples describe one rotation, so the derived angles may differ from those
    // that built q.
    void SetLocalRot(const pf::Quaternion& q) {
        m_LocalQuatern = q;
        m_LocalRot = q.ToEuler();
    }
    void SetTransformData(const pf::Transform& t) {
        m_LocalPos = t.LocalPosition();
        m_LocalScale = t.LocalScale();
        m_LocalQuatern = t.LocalRotation();
        m_LocalRot = t.LocalRotation().ToEuler();
    }

    const pf::Vector3& LocalPos() const { return m_LocalPos; }
    void SetLocalPos(const pf::Vector3& p) { m_LocalPos = p; }
    const pf::Vector3& LocalScale() const { return m_LocalScale; }
    void SetLocalScale(const pf::Vector3& s) { m_LocalScale = s; }
    const pf::Vector3& LocalRot() const { return m_LocalRot; }
    const pf::Quaternion& LocalQuatern() const { return m_LocalQuatern; }
};
