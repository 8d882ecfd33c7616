// Fires once per press held longer than the threshold.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerEvents.h"

// Keeps one press in two flags and a start time: pointer down sets them, up or exit clears
// isPointerDown, and OnFrame watches the time.
class LongPressEventTrigger : public pf::Component,
                              public pf::PointerDownHandler,
                              public pf::PointerUpHandler,
                              public pf::PointerExitHandler {
public:
    float durationThreshold = 1.f;
    pf::Event<> onLongPress;
    bool isPointerDown = false;
    bool longPressTriggered = false;
    float timePressStarted = 0.f;

    void OnPointerDown(pf::PointerEventData& e) override;
    void OnPointerUp(pf::PointerEventData&) override { isPointerDown = false; }
    // Sliding off the object ends the press; coming back needs a new pointer down to count.
    void OnPointerExit(pf::PointerEventData&) override { isPointerDown = false; }
    void OnFrame() override;
};
