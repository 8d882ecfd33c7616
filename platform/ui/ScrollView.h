// A scroll view: a content rectangle moved inside a viewport by dragging, with
// elastic or clamped edges and inertia. Its normalized position is 0..1 per
// axis (0 = left / bottom edge of the content showing) and its value event is
// raised once per frame in which the content moved.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/math/Rect.h"
#include "platform/ui/PointerEvents.h"

#include "platform/core/Component.h"

namespace pf {

class RectTransform;

class ScrollView : public Component, public DragHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    RectTransform* Content() const { return m_Content.Get(); }
    void SetContent(RectTransform* content) { m_Content = content; }
    // The viewport; the scroll view's own rectangle unless set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { m_Viewport = viewport; }

    bool Horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool on) { m_Horizontal = on; }
    bool Vertical() const { return m_Vertical; }
    void SetVertical(bool on) { m_Vertical = on; }
    Movement MovementType() const { return m_Movement; }
    void SetMovementType(Movement m) { m_Movement = m; }
    float Elasticity() const { return m_Elasticity; }
    void SetElasticity(float e) { m_Elasticity = e; }
    bool Inertia() const { return m_Inertia; }
    void SetInertia(bool on) { m_Inertia = on; }
    float DecelerationRate() const { return m_Deceleration; }
    void SetDecelerationRate(float r) { m_Deceleration = r; }

    Vector2 Velocity() const { return m_Velocity; }
    void SetVelocity(const Vector2& v) { m_Velocity = v; }
    void StopMovement() { m_Velocity = {}; }
    bool IsDragging() const { return m_Dragging; }

    Vector2 NormalizedPosition() const {
        return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
    }
    void SetNormalizedPosition(const Vector2& p);
    float HorizontalNormalizedPosition() const { return NormalizedAxis(0); }
    float VerticalNormalizedPosition() const { return NormalizedAxis(1); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(v, 1); }

    Event<Vector2>& OnValueChanged() { return m_OnValueChanged; }

    // The content's and the viewport's rectangles in the viewport's space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnLateFrame() override;
    void OnEnabled() override;

private:
    float NormalizedAxis(int axis) const;
    void SetNormalizedAxis(float value, int axis);
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 p);
    void RememberState();

    Handle<RectTransform> m_Content;
    Handle<RectTransform> m_Viewport;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    Movement m_Movement = Movement::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_Deceleration = 0.135f;

    Vector2 m_Velocity;
    bool m_Dragging = false;
    Vector2 m_PointerStartLocal;
    Vector2 m_ContentStart;
    Vector2 m_PrevPosition;
    Rect m_PrevContentBounds;
    Rect m_PrevViewBounds;
    bool m_HasPrev = false;
    Event<Vector2> m_OnValueChanged;
};

} // namespace pf
