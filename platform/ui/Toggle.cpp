/*
 * Changes of value meet in Set, which stores the value, lets an active group override or spread
 * it, then updates the check graphic and raises the event.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace pf {

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_Group.Get()) old->Unregister(*this);
    m_Group = group;
    if (group) {
        group->Register(*this);
        if (m_IsOn && IsActiveAndEnabled()) group->NotifyToggleOn(*this, true);
    }
}

void Toggle::SetCheckGraphic(Graphic* g) {
    m_Check = g;
    ShowCheck();
}

void Toggle::ShowCheck() {
    if (Graphic* g = m_Check.Get()) g->SetEnabled(m_IsOn);
}

void Toggle::Set(bool on, bool notify) {
    if (m_IsOn == on) return;
    const bool was = m_IsOn;
    // Stored before the group is asked, so AnyTogglesOn already counts the new value. Switching
    // off the only toggle that is on, with switch-off disallowed, finds none on and turns it back
    // on; m_IsOn then equals was.
    m_IsOn = on;
    ToggleGroup* group = m_Group.Get();
    if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        if (m_IsOn || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
            m_IsOn = true;
            group->NotifyToggleOn(*this, notify);
        }
    }
    ShowCheck();
    // A group that kept this toggle on changed nothing to tell.
    if (notify && m_IsOn != was) m_OnValueChanged.Invoke(m_IsOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    SetIsOn(!m_IsOn);
}

void Toggle::OnEnabled() {
    Selectable::OnEnabled();
    ShowCheck();
}

void Toggle::OnDestroyed() {
    if (ToggleGroup* g = m_Group.Get()) g->Unregister(*this);
}

} // namespace pf
