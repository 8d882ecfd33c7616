// A value between a minimum and a maximum, set by pressing or dragging along
// the slider's rectangle (or its handle area). A fill rectangle and a handle
// follow the value through their anchors.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace pf {

class Slider : public Selectable, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float MinValue() const { return m_Min; }
    float MaxValue() const { return m_Max; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool on);
    Direction GetDirection() const { return m_Direction; }
    void SetDirection(Direction d);

    float Value() const { return m_Value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    Event<float>& OnValueChanged() { return m_OnValueChanged; }

    void SetFillRect(RectTransform* rt);
    void SetHandleRect(RectTransform* rt);
    // The area the pointer maps onto; the slider's own rectangle unless set.
    void SetHandleArea(RectTransform* rt) { m_Area = rt; }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

private:
    void Set(float v, bool notify);
    float Clamped(float v) const;
    void UpdateVisuals();
    void SetFromPointer(const Vector2& screen);
    bool Reversed() const {
        return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom;
    }
    int AxisIndex() const {
        return m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft ? 0 : 1;
    }

    float m_Min = 0.f;
    float m_Max = 1.f;
    float m_Value = 0.f;
    bool m_WholeNumbers = false;
    Direction m_Direction = Direction::LeftToRight;
    Handle<RectTransform> m_Fill;
    Handle<RectTransform> m_Handle;
    Handle<RectTransform> m_Area;
    Event<float> m_OnValueChanged;
};

} // namespace pf
