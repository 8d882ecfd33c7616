/*
 * Pointer clicks and direct presses share one interactable check before invoking.
 */
#include "platform/ui/Button.h"

namespace pf {

void Button::Press() {
    if (!IsInteractable()) return;
    m_OnClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

} // namespace pf
