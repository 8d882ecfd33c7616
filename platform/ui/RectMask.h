// Clips its object's descendants to its rectangle: outside it they neither
// draw nor take pointer hits (the viewport of a scroll view).
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace pf {

class RectMask : public Component {
public:
    // True when the point lies inside the clipping rectangle.
    bool Clips(const Vector2& screenPoint) const;
};

} // namespace pf
