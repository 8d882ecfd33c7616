// A component that can veto pointer hits on its object's graphic.
#pragma once

#include "platform/math/Vector2.h"

namespace pf {

class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint) const = 0;
};

} // namespace pf
