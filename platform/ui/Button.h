// A button: a click while it is interactable raises its click event. A button
// that is not interactable, or switched off, ignores clicks.
#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace pf {

class Button : public Selectable, public PointerClickHandler {
public:
    Event<>& OnClick() { return m_OnClick; }
    // Raises the click as a pointer click would (used by code that presses a
    // button on the player's behalf).
    void Press();

    void OnPointerClick(PointerEventData& e) override;

private:
    Event<> m_OnClick;
};

} // namespace pf
