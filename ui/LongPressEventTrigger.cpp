/*
 * OnPointerDown stamps the press and rearms the trigger; OnFrame then compares the elapsed time
 * until it fires or the press ends.
 */
#include "ui/LongPressEventTrigger.h"

#include "platform/core/Engine.h"

void LongPressEventTrigger::OnPointerDown(pf::PointerEventData&) {
    timePressStarted = GetEngine().Clock().Time();
    isPointerDown = true;
    longPressTriggered = false;
}

void LongPressEventTrigger::OnFrame() {
    if (!isPointerDown || longPressTriggered) return;
    if (GetEngine().Clock().Time() - timePressStarted > durationThreshold) {
        longPressTriggered = true;
        onLongPress.Invoke();
    }
}
