// Pointer events of the interface. The UI system sends each one to the
// top-most element under the pointer and, when that object has no handler of
// the kind, to the nearest ancestor that has one. A component takes events by
// deriving from the handler interfaces it needs.
#pragma once

#include "platform/math/Vector2.h"

namespace pf {

class SceneObject;

struct PointerEventData {
    Vector2 position;      // screen pixels, origin bottom-left
    Vector2 pressPosition; // where the press began
    Vector2 delta;         // movement since the last event
    SceneObject* pressTarget = nullptr;
    SceneObject* dragTarget = nullptr;
    bool dragging = false;
    bool eligibleForClick = false;
    // Set by a drag handler that takes the press in its begin-drag hook.
    bool used = false;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
// Drags: the drag target is the nearest object under the press that has a drag
// handler; the drag begins once the pointer has moved past the drag threshold.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData& e) = 0;
    virtual void OnEndDrag(PointerEventData&) {}
};

} // namespace pf
