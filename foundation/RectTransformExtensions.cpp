/*
 * Copies local placement between transforms and records, and moves or resizes interface
 * rectangles. The corner setters share one scheme: from the wanted corner, the pivot and the
 * current size they work out where the pivot must go, then write that as the local position with z
 * kept. The width, height and two-float size setters all end in the Vector2 SetSize, which shifts
 * the two offsets around the pivot. Positions are built in a static scratch vector that these
 * setters share.
 */
#include "foundation/RectTransformExtensions.h"

#include "foundation/TransformData.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

void RectTransformExtensions::SetTransData(pf::Transform& t, const TransformData& record) {
    t.SetLocalScale(record.LocalScale());
    // The rotation comes from the record's quaternion, not from its Euler field, so fill the
    // record first: the quaternion starts as all zeros, which is no rotation.
    t.SetLocalRotation(record.LocalQuatern());
    t.SetLocalPosition(record.LocalPos());
}

void RectTransformExtensions::SetTransData(pf::Transform& t, const pf::Transform& other) {
    t.SetLocalScale(other.LocalScale());
    t.SetLocalRotation(other.LocalRotation());
    t.SetLocalPosition(other.LocalPosition());
}

void RectTransformExtensions::GetTransData(const pf::Transform& t, TransformData& record) {
    record.SetLocalPos(t.LocalPosition());
    record.SetLocalScale(t.LocalScale());
    // This picks the quaternion overload, which also refreshes the record's Euler angles.
    record.SetLocalRot(t.LocalRotation());
}

void RectTransformExtensions::SetLayerRecursive(pf::Transform& t, int layer) {
    t.Object().SetLayer(layer);
    // Parent first, then each subtree in turn; the recursion goes as deep as the hierarchy, and no
    // active state is tested.
    for (pf::Transform* child : t.Children())
        SetLayerRecursive(*child, layer);
}

void RectTransformExtensions::SetDefaultScale(pf::Transform& t) {
    t.SetLocalScale(pf::Vector3::One());
}

void RectTransformExtensions::SetPivotAndAnchors(pf::RectTransform& r, const pf::Vector2& v) {
    r.SetPivot(v);
    r.SetAnchors(v, v);
}

pf::Vector2 RectTransformExtensions::GetSize(const pf::RectTransform& r) {
    return r.Size();
}
float RectTransformExtensions::GetWidth(const pf::RectTransform& r) {
    return r.Size().x;
}
float RectTransformExtensions::GetHeight(const pf::RectTransform& r) {
    return r.Size().y;
}

void RectTransformExtensions::SetPositionOfPivot(pf::RectTransform& r, const pf::Vector2& p) {
    // The old z is carried over, so a flat move does not change depth.
    m_TempVec = {p.x, p.y, r.LocalPosition().z};
    r.SetLocalPosition(m_TempVec);
}

void RectTransformExtensions::SetLeftBottomPosition(pf::RectTransform& r, const pf::Vector2& p) {
    const pf::Vector2 pivot = r.Pivot();
    const pf::Vector2 size = r.Size();
    // The pivot lies pivot * size right of and above this corner. With p (10, 20), pivot (0.5,
    // 0.5) and size (100, 40) the local position becomes (60, 40).
    m_TempVec = {p.x + pivot.x * size.x, p.y + pivot.y * size.y, r.LocalPosition().z};
    r.SetLocalPosition(m_TempVec);
}

void RectTransformExtensions::SetLeftTopPosition(pf::RectTransform& r, const pf::Vector2& p) {
    const pf::Vector2 pivot = r.Pivot();
    const pf::Vector2 size = r.Size();
    // The part of the height above the pivot is 1 - pivot.y, so it is subtracted: the same numbers
    // give (60, 0).
    m_TempVec = {p.x + pivot.x * size.x, p.y - (1.f - pivot.y) * size.y, r.LocalPosition().z};
    r.SetLocalPosition(m_TempVec);
}

void RectTransformExtensions::SetRightBottomPosition(pf::RectTransform& r, const pf::Vector2& p) {
    const pf::Vector2 pivot = r.Pivot();
    const pf::Vector2 size = r.Size();
    m_TempVec = {p.x - (1.f - pivot.x) * size.x, p.y + pivot.y * size.y, r.LocalPosition().z};
    r.SetLocalPosition(m_TempVec);
}

void RectTransformExtensions::SetRightTopPosition(pf::RectTransform& r, const pf::Vector2& p) {
    const pf::Vector2 pivot = r.Pivot();
    const pf::Vector2 size = r.Size();
    // With the pivot at (1, 1) both products vanish and p itself becomes the position.
    m_TempVec = {p.x - (1.f - pivot.x) * size.x, p.y - (1.f - pivot.y) * size.y, r.LocalPosition().z};
    r.SetLocalPosition(m_TempVec);
}

void RectTransformExtensions::SetSize(pf::RectTransform& r, const pf::Vector2& size) {
    const pf::Vector2 d = size - r.Size();
    const pf::Vector2 pivot = r.Pivot();
    // Both offsets are read before either is written, so the second write still starts from the
    // old layout.
    const pf::Vector2 min = r.OffsetMin();
    const pf::Vector2 max = r.OffsetMax();
    m_TempSize = d;
    // The growth is shared out by the pivot, which keeps the pivot in place. Going from width 100
    // to 140 with pivot.x 0.25 moves the left edge by -10 and the right edge by +30.
    r.SetOffsetMin({min.x - d.x * pivot.x, min.y - d.y * pivot.y});
    r.SetOffsetMax({max.x + d.x * (1.f - pivot.x), max.y + d.y * (1.f - pivot.y)});
}

void RectTransformExtensions::SetSize(pf::RectTransform& r, float width, float height) {
    SetSize(r, pf::Vector2{width, height});
}
void RectTransformExtensions::SetWidth(pf::RectTransform& r, float width) {
    // Passing the current height makes the y difference zero, so only the x offsets move.
    SetSize(r, pf::Vector2{width, r.Size().y});
}
void RectTransformExtensions::SetHeight(pf::RectTransform& r, float height) {
    SetSize(r, pf::Vector2{r.Size().x, height});
}

float RectTransformExtensions::RandomRange(const pf::Vector2& v) {
    pf::Engine* engine = pf::Engine::Current();
    // Without a running engine the result is the lower bound v.x, not a random value.
    return engine ? engine->Rand().Range(v.x, v.y) : v.x;
}
