// The transform of an interface element: a rectangle placed relative to its
// parent's rectangle by anchors (fractions of the parent), a pivot (fraction of
// itself), a size delta and an anchored position. The local position kept by
// Transform stays the source of truth for where the pivot is, so tweens and
// direct writes keep working; the anchored position is derived from it.
// Changing a rectangle's geometry keeps every descendant at its anchored
// position, so a layout built once holds for any screen size.
//
// Units are canvas units; y points up; a rectangle's local rect is relative to
// its pivot.
#pragma once

#include "platform/core/Transform.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

#include <array>

namespace pf {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 AnchorMin() const { return m_AnchorMin; }
    Vector2 AnchorMax() const { return m_AnchorMax; }
    Vector2 Pivot() const { return m_Pivot; }
    Vector2 SizeDelta() const { return m_SizeDelta; }
    void SetAnchorMin(const Vector2& v);
    void SetAnchorMax(const Vector2& v);
    void SetAnchors(const Vector2& min, const Vector2& max);
    void SetPivot(const Vector2& v);
    void SetSizeDelta(const Vector2& v);

    // Position of the pivot relative to the anchor reference point.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vector2& p);

    // Lower-left and upper-right corners relative to the anchors.
    Vector2 OffsetMin() const { return AnchoredPosition() - m_SizeDelta * m_Pivot; }
    Vector2 OffsetMax() const { return AnchoredPosition() + m_SizeDelta * (Vector2::One() - m_Pivot); }
    void SetOffsetMin(const Vector2& v);
    void SetOffsetMax(const Vector2& v);

    // The rectangle in its own local space (origin at the pivot).
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Corners in world space (the canvas's world space is screen pixels):
    // bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> WorldCorners() const;
    // Whether a screen point falls inside the rectangle, whatever its scale or turn.
    bool ContainsScreenPoint(const Vector2& screen) const;
    // Screen point to the rectangle's local space (pivot at origin).
    Vector2 ScreenToLocal(const Vector2& screen) const;
    // The rectangle's centre in screen pixels.
    Vector2 ScreenCenter() const;

    RectTransform* ParentRect() const;

private:
    Vector2 AnchorReference() const;
    // Applies a geometry change while every descendant (and this one) keeps
    // its anchored position.
    template <class F> void ChangeGeometry(F&& change);

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_SizeDelta{100.f, 100.f};
};

} // namespace pf
