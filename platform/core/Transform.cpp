/*
 * Maintains the parent and child links and derives world placement by walking up the parent chain
 * on each call, with nothing cached. SetParent reads the world values, relinks, converts them back
 * to local ones and then tells the engine. World setters solve for the local value under the
 * current parent, so moving a parent afterwards carries its children along.
 */
#include "platform/core/Transform.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

#include <algorithm>

namespace pf {

Transform* Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return m_Children[static_cast<std::size_t>(index)];
}

void Transform::DetachFromParent() {
    if (!m_Parent) return;
    auto& siblings = m_Parent->m_Children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    m_Parent = nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->m_Parent)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->m_Parent)
        t = t->m_Parent;
    return t;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == m_Parent) return;
    // IsChildOf counts a transform as its own child, so this also refuses making it its own
    // parent.
    if (parent && parent->IsChildOf(this)) return; // would make a cycle
    // Read before the links change, since all three values depend on the old parent chain.
    const Vector3 worldPos = Position();
    const Quaternion worldRot = Rotation();
    const Vector3 worldScale = LossyScale();
    DetachFromParent();
    m_Parent = parent;
    if (parent) parent->m_Children.push_back(this);
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 ps = parent ? parent->LossyScale() : Vector3::One();
        // A zero parent scale cannot be divided out, so the world value is kept as it is. World
        // scale 6 under a parent scale of 2 gives local 3.
        auto div = [](float a, float b) { return b != 0.f ? a / b : a; };
        m_LocalScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    // Comes last, so the engine sees the finished links and placement.
    Object().GetEngine().OnParentChanged(Object());
}

int Transform::SiblingIndex() const {
    if (!m_Parent) return 0;
    const auto& s = m_Parent->m_Children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_Parent) return;
    auto& s = m_Parent->m_Children;
    // Removed first, so the index counts places among the other siblings: in A B C, moving A to 1
    // gives B A C.
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // A huge index that SetSiblingIndex clamps to the end of the list.
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// Descends one name per round, and the first child with a matching name wins. For "a/b" it finds
// "a", cuts the path to "b", then searches below "a".
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->m_Children) {
            if (c->Object().Name() == part) {
                next = c;
                break;
            }
        }
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    // An empty path leaves current at the start and gives nullptr, as does a name that was not
    // found.
    return const_cast<Transform*>(current == this ? nullptr : current);
}

Matrix4x4 Transform::LocalToWorld() const {
    Matrix4x4 m = LocalMatrix();
    // Each ancestor multiplies from the left, so a point passes through the innermost matrix
    // first.
    for (const Transform* p = m_Parent; p; p = p->m_Parent)
        m = p->LocalMatrix() * m;
    return m;
}

Matrix4x4 Transform::WorldToLocal() const {
    return Inverse(LocalToWorld());
}

Vector3 Transform::Position() const {
    if (!m_Parent) return m_LocalPosition;
    return m_Parent->LocalToWorld().MultiplyPoint3x4(m_LocalPosition);
}

void Transform::SetPosition(const Vector3& p) {
    m_LocalPosition = m_Parent ? m_Parent->WorldToLocal().MultiplyPoint3x4(p) : p;
}

Quaternion Transform::Rotation() const {
    Quaternion q = m_LocalRotation;
    for (const Transform* p = m_Parent; p; p = p->m_Parent)
        q = p->m_LocalRotation * q;
    return q;
}

void Transform::SetRotation(const Quaternion& q) {
    // Takes the parent's turn out: a world turn of 120 degrees under a parent turned 90 about the
    // same axis leaves 30. Normalizing keeps rounding errors from building up.
    m_LocalRotation = m_Parent ? Normalize(Inverse(m_Parent->Rotation()) * q) : q;
}

Vector3 Transform::LossyScale() const {
    Vector3 s = m_LocalScale;
    // Multiplies axis by axis and ignores rotation between levels, so the result is only
    // approximate when a turned child sits under an unevenly scaled parent.
    for (const Transform* p = m_Parent; p; p = p->m_Parent)
        s = {s.x * p->m_LocalScale.x, s.y * p->m_LocalScale.y, s.z * p->m_LocalScale.z};
    return s;
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
    if (worldSpace)
        SetPosition(Position() + delta);
    else
        SetPosition(Position() + TransformDirection(delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    // Multiplying this turn from the left applies it about world axes, from the right about the
    // local ones.
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (worldSpace)
        SetRotation(turn * Rotation());
    else
        m_LocalRotation = Normalize(m_LocalRotation * turn);
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    const Vector3 dir = target - Position();
    // A target closer than about 0.000001 units gives no usable direction, so the rotation stays.
    if (SqrMagnitude(dir) < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, up));
}

} // namespace pf
