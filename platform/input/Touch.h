// One finger on the screen as the game sees it in a frame. Screen points are
// pixels with the origin at the bottom-left corner and y growing upwards.
#pragma once

#include "platform/math/Vector2.h"

namespace pf {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition; // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

const char* ToString(TouchPhase phase);

} // namespace pf
