/*
 * Keeps the pressed and hovered flags up to date from pointer events and paints the target graphic
 * with the colour of the resulting state. Each change of a flag or setting while enabled ends in
 * ApplyTint, which asks CurrentState.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Graphic.h"

namespace pf {

void Selectable::OnWake() {
    if (!m_TargetGraphic) m_TargetGraphic = Object().Get<Graphic>();
}

void Selectable::SetInteractable(bool on) {
    m_Interactable = on;
    // A press must not reappear when the element is switched on again; hover is kept.
    if (!on) m_Pressed = false;
    ApplyTint();
}

void Selectable::SetTargetGraphic(Graphic* g) {
    m_TargetGraphic = g;
    ApplyTint();
}

void Selectable::SetColors(const Colors& colors) {
    m_Colors = colors;
    ApplyTint();
}

// The order is the priority: a pressed element under the pointer shows as pressed.
Selectable::State Selectable::CurrentState() const {
    if (!m_Interactable) return State::Disabled;
    if (m_Pressed) return State::Pressed;
    if (m_Hovered) return State::Highlighted;
    return State::Normal;
}

void Selectable::ApplyTint() {
    Graphic* g = m_TargetGraphic.Get();
    if (!g) return;
    switch (CurrentState()) {
    case State::Normal:
        g->SetColor(m_Colors.normal);
        break;
    case State::Highlighted:
        g->SetColor(m_Colors.highlighted);
        break;
    case State::Pressed:
        g->SetColor(m_Colors.pressed);
        break;
    case State::Disabled:
        g->SetColor(m_Colors.disabled);
        break;
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    m_Pressed = true;
    ApplyTint();
}

// Not gated like the press, so a press also ends on an element that stopped being interactable.
void Selectable::OnPointerUp(PointerEventData&) {
    m_Pressed = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_Hovered = true;
    ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_Hovered = false;
    ApplyTint();
}

void Selectable::OnEnabled() {
    ApplyTint();
}

void Selectable::OnDisabled() {
    m_Pressed = false;
    // No tint here; OnEnabled applies it.
    m_Hovered = false;
}

} // namespace pf
