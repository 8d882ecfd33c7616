/*
 * Holds a value within a range and mirrors it in the anchors of a fill and a handle. Pointer
 * positions become a fraction of the area, then a value, and pass through Set like values given by
 * code, so clamping, rounding and the event happen in one place.
 */
#include "platform/ui/Slider.h"

#include "platform/math/MathUtil.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace pf {

void Slider::SetRange(float min, float max) {
    m_Min = min;
    m_Max = max;
    Set(m_Value, true);
    // Set returns early for an unchanged value, yet its fraction may differ: 5 is half of 0..10
    // but a quarter of 0..20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    m_WholeNumbers = on;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
    m_Direction = d;
    UpdateVisuals();
}

float Slider::Clamped(float v) const {
    // NaN would pass through the clamp, so it becomes the minimum. Taking the smaller and larger
    // bound lets a range run backwards.
    if (std::isnan(v)) v = m_Min;
    v = Clamp(v, std::fmin(m_Min, m_Max), std::fmax(m_Min, m_Max));
    if (m_WholeNumbers) v = std::round(v);
    return v;
}

float Slider::NormalizedValue() const {
    return m_Min == m_Max ? 0.f : InverseLerp(m_Min, m_Max, m_Value);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(LerpUnclamped(m_Min, m_Max, Clamp01(t)));
}

void Slider::Set(float v, bool notify) {
    const float next = Clamped(v);
    if (next == m_Value) return;
    m_Value = next;
    UpdateVisuals();
    if (notify) m_OnValueChanged.Invoke(m_Value);
}

void Slider::SetFillRect(RectTransform* rt) {
    m_Fill = rt;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rt) {
    m_Handle = rt;
    UpdateVisuals();
}

// At 0.3 the fill spans 0..0.3, or 0.7..1 when reversed; the handle's two anchors meet at 0.3 or
// 0.7.
void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    const int axis = AxisIndex();
    if (RectTransform* fill = m_Fill.Get()) {
        Vector2 min = Vector2::Zero(), max = Vector2::One();
        if (Reversed())
            min[axis] = 1.f - t;
        else
            max[axis] = t;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = m_Handle.Get()) {
        Vector2 min = Vector2::Zero(), max = Vector2::One();
        const float at = Reversed() ? 1.f - t : t;
        min[axis] = at;
        max[axis] = at;
        handle->SetAnchors(min, max);
    }
}

void Slider::SetFromPointer(const Vector2& screen) {
    RectTransform* area = m_Area.Get();
    if (!area) area = dynamic_cast<RectTransform*>(&GetTransform());
    if (!area) return;
    const int axis = AxisIndex();
    const Rect r = area->GetRect();
    const float size = r.Size()[axis];
    if (size <= 0.f) return;
    // In an area starting at -100 and 200 wide, a local 50 gives 0.75, or 0.25 when reversed.
    float t = Clamp01((area->ScreenToLocal(screen)[axis] - r.Position()[axis]) / size);
    if (Reversed()) t = 1.f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

} // namespace pf
