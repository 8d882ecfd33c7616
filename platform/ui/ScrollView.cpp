/*
 * Moves a content rectangle by drags, by coasting and spring-back, and by normalized position, all
 * measured in the viewport's space. The drag handlers record a starting point and write the
 * content's position. The late frame then either animates released content or samples the speed of
 * the drag, and finally compares with the previous frame's snapshot to raise the value event.
 * CalculateOffset, built on the two bounds, is the shared test of how far an edge has come inside
 * the view.
 */
#include "platform/ui/ScrollView.h"

#include "platform/core/Engine.h"
#include "platform/math/MathUtil.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace pf {
namespace {

// The result grows ever more slowly and stays below the view's size. For 100 past the edge of a
// view of 200, 1 - 1/1.275 is about 0.216, so the content shows about 43 past the edge.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.f) return 0.f;
    return (1.f - 1.f / (std::fabs(overStretching) * 0.55f / viewSize + 1.f)) * viewSize *
           Sign(overStretching);
}

} // namespace

RectTransform* ScrollView::Viewport() const {
    if (RectTransform* v = m_Viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(&GetTransform());
}

Rect ScrollView::ViewBounds() const {
    const RectTransform* view = Viewport();
    return view ? view->GetRect() : Rect();
}

Rect ScrollView::ContentBounds() const {
    const RectTransform* content = m_Content.Get();
    const RectTransform* view = Viewport();
    if (!content || !view) return {};
    const Matrix4x4 toView = view->WorldToLocal() * content->LocalToWorld();
    const Rect r = content->GetRect();
    Vector2 min{kInfinity, kInfinity}, max{-kInfinity, -kInfinity};
    // Rotation or scale between the two spaces can make a different corner the extreme one, so all
    // four are transformed.
    for (Vector2 c : {r.Min(), Vector2{r.XMin(), r.YMax()}, r.Max(), Vector2{r.XMax(), r.YMin()}}) {
        const Vector2 p = Vector2(toView.MultiplyPoint3x4({c.x, c.y, 0}));
        min = Min(min, p);
        max = Max(max, p);
    }
    // Content smaller than the view counts as the view's size, placed by its pivot.
    const Rect view_r = ViewBounds();
    Vector2 size = max - min;
    Vector2 center = (min + max) * 0.5f;
    const Vector2 pivot = content->Pivot();
    for (int a = 0; a < 2; ++a) {
        // With a view of 100, a size of 60 and a pivot of 1, the center drops by 20 as the size
        // becomes 100, which leaves the upper edge in place.
        const float excess = view_r.Size()[a] - size[a];
        if (excess > 0.f) {
            center[a] -= excess * (pivot[a] - 0.5f);
            size[a] = view_r.Size()[a];
        }
    }
    return Rect(center - size * 0.5f, size);
}

// Returns the shift that would bring the content, once moved by delta, back to the view's edge.
// With a view of 0..100, content of 0..300 and a delta of 20, the gap at the low edge gives -20.
// An axis that is switched off gives 0.
Vector2 ScrollView::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (m_Movement == Movement::Unrestricted) return offset;
    const Rect content = ContentBounds();
    const Rect view = ViewBounds();
    const Vector2 min = content.Min() + delta, max = content.Max() + delta;
    if (m_Horizontal) {
        if (min.x > view.XMin())
            offset.x = view.XMin() - min.x;
        else if (max.x < view.XMax())
            offset.x = view.XMax() - max.x;
    }
    if (m_Vertical) {
        if (max.y < view.YMax())
            offset.y = view.YMax() - max.y;
        else if (min.y > view.YMin())
            offset.y = view.YMin() - min.y;
    }
    return offset;
}

void ScrollView::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* content = m_Content.Get();
    if (!content) return;
    const Vector2 current = content->AnchoredPosition();
    if (!m_Horizontal) p.x = current.x;
    if (!m_Vertical) p.y = current.y;
    if (p != current) content->SetAnchoredPosition(p);
}

float ScrollView::NormalizedAxis(int axis) const {
    const Rect content = ContentBounds();
    const Rect view = ViewBounds();
    const float hidden = content.Size()[axis] - view.Size()[axis];
    // Nothing is hidden, so there is no range to divide by and the answer is one end or the other.
    if (hidden <= 0.f) return view.Min()[axis] > content.Min()[axis] ? 1.f : 0.f;
    return (view.Min()[axis] - content.Min()[axis]) / hidden;
}

// Inverse of NormalizedAxis. With a view of 0..100 and 200 hidden, 0.25 wants the content's low
// edge at -50. The value is not clamped, so one outside 0..1 puts the content past an edge.
void ScrollView::SetNormalizedAxis(float value, int axis) {
    RectTransform* content = m_Content.Get();
    if (!content || std::isnan(value)) return;
    const Rect bounds = ContentBounds();
    const Rect view = ViewBounds();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    const float wantedMin = view.Min()[axis] - value * hidden;
    Vector3 local = content->LocalPosition();
    const float next = local[axis] + wantedMin - bounds.Min()[axis];
    if (std::fabs(local[axis] - next) > 0.01f) {
        local[axis] = next;
        content->SetLocalPosition(local);
        // Without this, leftover inertia would carry the content away from the position just set.
        m_Velocity[axis] = 0.f;
    }
}

void ScrollView::SetNormalizedPosition(const Vector2& p) {
    SetNormalizedAxis(p.x, 0);
    SetNormalizedAxis(p.y, 1);
}

void ScrollView::OnInitializePotentialDrag(PointerEventData&) {
    m_Velocity = {};
}

void ScrollView::OnBeginDrag(PointerEventData& e) {
    const RectTransform* view = Viewport();
    if (!IsActiveAndEnabled() || !view || !m_Content) return;
    m_PointerStartLocal = view->ScreenToLocal(e.position);
    m_ContentStart = m_Content->AnchoredPosition();
    m_Dragging = true;
}

void ScrollView::OnDrag(PointerEventData& e) {
    const RectTransform* view = Viewport();
    if (!m_Dragging || !IsActiveAndEnabled() || !view || !m_Content) return;
    // Measured from the start of the drag, not from the last event, so edge corrections do not
    // pile up.
    const Vector2 pointerDelta = view->ScreenToLocal(e.position) - m_PointerStartLocal;
    Vector2 position = m_ContentStart + pointerDelta;
    // The bounds describe the content where it is now, so the offset needs the step from there,
    // not from the drag's start.
    const Vector2 offset = CalculateOffset(position - m_Content->AnchoredPosition());
    position += offset;
    if (m_Movement == Movement::Elastic) {
        const Rect viewBounds = ViewBounds();
        // The offset has already put the content on the edge; this gives back the damped part of
        // the overshoot.
        if (offset.x != 0.f) position.x -= RubberDelta(offset.x, viewBounds.width);
        if (offset.y != 0.f) position.y -= RubberDelta(offset.y, viewBounds.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollView::OnEndDrag(PointerEventData&) {
    m_Dragging = false;
}

void ScrollView::OnEnabled() {
    // Makes the next late frame take a fresh snapshot, with no event and no speed computed from an
    // old position.
    m_HasPrev = false;
}

void ScrollView::RememberState() {
    m_PrevPosition = m_Content ? m_Content->AnchoredPosition() : Vector2();
    m_PrevContentBounds = ContentBounds();
    m_PrevViewBounds = ViewBounds();
    m_HasPrev = true;
}

void ScrollView::OnLateFrame() {
    RectTransform* content = m_Content.Get();
    if (!content) return;
    const float dt = GetEngine().Clock().RealDeltaTime();
    const Vector2 offset = CalculateOffset({});
    if (!m_Dragging && dt > 0.f && (offset != Vector2() || m_Velocity != Vector2())) {
        Vector2 position = content->AnchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (m_Movement == Movement::Elastic && offset[a] != 0.f) {
                float speed = m_Velocity[a];
                position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, m_Elasticity, dt);
                // Slow remainders are cut to zero so that the motion comes to rest.
                if (std::fabs(speed) < 1.f) speed = 0.f;
                m_Velocity[a] = speed;
            } else if (m_Inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.135, a speed of 1000 falls to 135.
                m_Velocity[a] *= std::pow(m_Deceleration, dt);
                if (std::fabs(m_Velocity[a]) < 1.f) m_Velocity[a] = 0.f;
                position[a] += m_Velocity[a] * dt;
            } else {
                m_Velocity[a] = 0.f;
            }
        }
        // The inertia step may have crossed an edge, so the new position is corrected before it is
        // written.
        if (m_Movement == Movement::Clamped)
            position += CalculateOffset(position - content->AnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    // Must run before RememberState, or the distance moved would be zero. Blending smooths uneven
    // frames: at 1/60 s a sixth of the new speed is taken, and from 0.1 s on all of it.
    if (m_Dragging && m_Inertia && dt > 0.f && m_HasPrev) {
        const Vector2 now = (content->AnchoredPosition() - m_PrevPosition) / dt;
        m_Velocity = LerpUnclamped(m_Velocity, now, Clamp01(dt * 10.f));
    }
    if (!m_HasPrev || content->AnchoredPosition() != m_PrevPosition ||
        ContentBounds() != m_PrevContentBounds || ViewBounds() != m_PrevViewBounds) {
        const bool first = !m_HasPrev;
        // The snapshot is taken before the event, so content moved by a listener counts as a
        // change in the next frame.
        RememberState();
        if (!first) m_OnValueChanged.Invoke(NormalizedPosition());
    }
}

} // namespace pf
