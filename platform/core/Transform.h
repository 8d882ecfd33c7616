// Place of a scene object: local position, rotation and scale under its parent.
// World values are derived on demand. Every scene object has exactly one.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <string_view>
#include <vector>

namespace pf {

// Stores a local position, rotation and scale together with plain pointers to the parent and
// children. World getters compute from these on each call, so the local setters are bare
// assignments with nothing to invalidate. World setters convert through the parent and write the
// same local fields. The links come in pairs: a transform with a parent appears once in that
// parent's child list, and the hierarchy methods must change both sides together.
class Transform : public Component {
public:
    // --- hierarchy ---
    Transform* Parent() const { return m_Parent; }
    // Keeps the world placement unless `keepWorld` is false.
    void SetParent(Transform* parent, bool keepWorld = true);
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Transform* Child(int index) const;
    // This is the live list, not a copy. Reparenting or reordering children while looping over it
    // invalidates the iterators, so copy it first.
    const std::vector<Transform*>& Children() const { return m_Children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Direct child by name, or a path "a/b/c" below this one.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    Transform* Root();

    // --- local ---
    const Vector3& LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(const Vector3& p) { m_LocalPosition = p; }
    const Quaternion& LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(const Quaternion& q) { m_LocalRotation = q; }
    // Derived from the quaternion, so the angles may differ from those last set while describing
    // the same rotation.
    Vector3 LocalEulerAngles() const { return m_LocalRotation.ToEuler(); }
    void SetLocalEulerAngles(const Vector3& e) { m_LocalRotation = Quaternion::Euler(e); }
    const Vector3& LocalScale() const { return m_LocalScale; }
    void SetLocalScale(const Vector3& s) { m_LocalScale = s; }

    // --- world ---
    Vector3 Position() const;
    void SetPosition(const Vector3& p);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 EulerAngles() const { return Rotation().ToEuler(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 LossyScale() const;
    // The order of the two calls does not matter, since each depends only on the parent and its
    // own value.
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
        SetPosition(p);
        SetRotation(q);
    }

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    Matrix4x4 LocalMatrix() const { return Matrix4x4::TRS(m_LocalPosition, m_LocalRotation, m_LocalScale); }
    Matrix4x4 LocalToWorld() const;
    Matrix4x4 WorldToLocal() const;
    Vector3 TransformPoint(const Vector3& p) const { return LocalToWorld().MultiplyPoint3x4(p); }
    // Builds and inverts the whole matrix per call; for many points, fetch WorldToLocal once and
    // reuse it.
    Vector3 InverseTransformPoint(const Vector3& p) const { return WorldToLocal().MultiplyPoint3x4(p); }
    // Applies rotation only, so neither position nor scale affects the result; TransformVector
    // below does include scale.
    Vector3 TransformDirection(const Vector3& d) const { return Rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Inverse(Rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const { return LocalToWorld().MultiplyVector(v); }

    void Translate(const Vector3& delta, bool worldSpace = false);
    // Turns by Euler angles, about the local axes unless `worldSpace`.
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void LookAt(const Vector3& target, const Vector3& up = Vector3::Up());

private:
    friend class Engine;
    // Leaves the local values untouched and does not notify the engine, unlike SetParent(nullptr).
    void DetachFromParent();

    Transform* m_Parent = nullptr;
    // The order here is the sibling order, which also decides which of two equally named children
    // Find returns.
    std::vector<Transform*> m_Children;
    Vector3 m_LocalPosition;
    Quaternion m_LocalRotation;
    Vector3 m_LocalScale = Vector3::One();
};

} // namespace pf
