/*
 * Derives an element's size, anchored position and screen geometry from its anchors, pivot, size
 * delta and parent rectangle. Sizes are computed on demand up the chain of parent rectangles
 * rather than stored. Setters that change geometry go through ChangeGeometry, which rewrites local
 * positions so that anchored positions survive the change.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/SceneObject.h"
#include "platform/math/Matrix4x4.h"

#include <cmath>
#include <utility>
#include <vector>

namespace pf {
namespace {

// The walk stops at a child that is a plain Transform: rectangles directly below one have no
// parent rectangle, so this geometry does not affect them.
void CollectAnchored(RectTransform& rt, std::vector<std::pair<RectTransform*, Vector2>>& out) {
    out.emplace_back(&rt, rt.AnchoredPosition());
    for (Transform* child : rt.Children())
        if (auto* r = dynamic_cast<RectTransform*>(child)) CollectAnchored(*r, out);
}

} // namespace

RectTransform* RectTransform::ParentRect() const {
    return dynamic_cast<RectTransform*>(Parent());
}

template <class F> void RectTransform::ChangeGeometry(F&& change) {
    std::vector<std::pair<RectTransform*, Vector2>> saved;
    // Must run before the change, because anchored positions are computed from the geometry about
    // to be altered.
    CollectAnchored(*this, saved);
    change();
    for (auto& [rt, anchored] : saved)
        rt->SetAnchoredPosition(anchored);
}

// The point in the parent's local space from which the anchored position is measured: the pivot's
// fraction of the way between the anchors. With a parent spanning -100 to 100, anchors 0 and 1 and
// pivot 0.25, it lies at -50.
Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return {};
    const Rect pr = parent->GetRect();
    const Vector2 a = m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot;
    return pr.Position() + pr.Size() * a;
}

Vector2 RectTransform::AnchoredPosition() const {
    return Vector2(LocalPosition()) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(const Vector2& p) {
    const Vector2 ref = AnchorReference();
    SetLocalPosition({ref.x + p.x, ref.y + p.y, LocalPosition().z});
}

void RectTransform::SetAnchorMin(const Vector2& v) {
    ChangeGeometry([&] { m_AnchorMin = v; });
}
void RectTransform::SetAnchorMax(const Vector2& v) {
    ChangeGeometry([&] { m_AnchorMax = v; });
}
void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    ChangeGeometry([&] {
        m_AnchorMin = min;
        m_AnchorMax = max;
    });
}
void RectTransform::SetPivot(const Vector2& v) {
    ChangeGeometry([&] { m_Pivot = v; });
}
void RectTransform::SetSizeDelta(const Vector2& v) {
    // Skips the walk over all descendants when nothing changes.
    if (v == m_SizeDelta) return;
    ChangeGeometry([&] { m_SizeDelta = v; });
}

// Moves the lower-left corner while the upper-right stays put. With pivot 0.5, size delta 100 and
// anchored position 0, moving the offset from -50 to -30 gives size delta 80 and anchored position
// 10, so the upper offset remains 50.
void RectTransform::SetOffsetMin(const Vector2& v) {
    const Vector2 offset = v - OffsetMin();
    const Vector2 anchored = AnchoredPosition() + offset * (Vector2::One() - m_Pivot);
    SetSizeDelta(m_SizeDelta - offset);
    // Comes last, since SetSizeDelta restores the old anchored position.
    SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    const Vector2 offset = v - OffsetMax();
    const Vector2 anchored = AnchoredPosition() + offset * m_Pivot;
    SetSizeDelta(m_SizeDelta + offset);
    SetAnchoredPosition(anchored);
}

// The size is the anchors' share of the parent plus the size delta: a parent 200 wide, anchors 0
// to 1 and delta -20 give 180. With pivot 0.5 the rectangle then runs from -90 to 90. Without a
// parent rectangle the size delta is the size.
Rect RectTransform::GetRect() const {
    Vector2 parentSize;
    if (const RectTransform* parent = ParentRect()) parentSize = parent->GetRect().Size();
    const Vector2 size = parentSize * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
    return Rect(-m_Pivot * size, size);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    Vector2 parentSize;
    if (const RectTransform* parent = ParentRect()) parentSize = parent->GetRect().Size();
    Vector2 delta = m_SizeDelta;
    // Solves the size formula of GetRect for the delta: a size of 150 in a parent 200 wide with
    // anchors 0 to 1 needs -50.
    delta[i] = size - parentSize[i] * (m_AnchorMax[i] - m_AnchorMin[i]);
    SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect r = GetRect();
    const Matrix4x4 m = LocalToWorld();
    return {m.MultiplyPoint3x4({r.XMin(), r.YMin(), 0}), m.MultiplyPoint3x4({r.XMin(), r.YMax(), 0}),
            m.MultiplyPoint3x4({r.XMax(), r.YMax(), 0}), m.MultiplyPoint3x4({r.XMax(), r.YMin(), 0})};
}

Vector2 RectTransform::ScreenToLocal(const Vector2& screen) const {
    return Vector2(WorldToLocal().MultiplyPoint3x4({screen.x, screen.y, 0}));
}

bool RectTransform::ContainsScreenPoint(const Vector2& screen) const {
    // Interface rectangles lie in the screen plane (turned about z at most), so
    // the 2D part of the matrix is enough and cheap to invert.
    const Matrix4x4 m = LocalToWorld();
    const float a = m(0, 0), b = m(0, 1), c = m(1, 0), d = m(1, 1);
    // Zero when the axes collapse; the negated test below also rejects NaN.
    const float det = a * d - b * c;
    // A rectangle scaled to nothing covers no point.
    if (!(std::fabs(det) > 1e-12f)) return false;
    const float px = screen.x - m(0, 3), py = screen.y - m(1, 3);
    // Applies the inverse of the 2D matrix to the point, after its translation has been removed.
    const float x = (d * px - b * py) / det;
    const float y = (a * py - c * px) / det;
    const Rect r = GetRect();
    // Points on the edges count as inside.
    return x >= r.XMin() && x <= r.XMax() && y >= r.YMin() && y <= r.YMax();
}

Vector2 RectTransform::ScreenCenter() const {
    const Rect r = GetRect();
    const Vector2 c = r.Center();
    return Vector2(LocalToWorld().MultiplyPoint3x4({c.x, c.y, 0}));
}

} // namespace pf
