/*
 * Tests points against the object's RectTransform; without one, every point counts as inside.
 */
#include "platform/ui/RectMask.h"

#include "platform/ui/RectTransform.h"

namespace pf {

bool RectMask::Clips(const Vector2& screenPoint) const {
    const auto* rt = dynamic_cast<const RectTransform*>(&GetTransform());
    return !rt || rt->ContainsScreenPoint(screenPoint);
}

} // namespace pf
