/*
 * Keeps the fill amount between 0 and 1 and fits the rectangle to its sprite.
 */
#include "platform/ui/Image.h"

#include "platform/math/MathUtil.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace pf {

void Image::SetFillAmount(float amount) {
    // NaN counts as empty.
    m_FillAmount = std::isnan(amount) ? 0.f : Clamp01(amount);
}

void Image::SetNativeSize() {
    RectTransform* rt = Rect();
    if (!rt || !m_Sprite) return;
    // With the anchors joined, the parent's size adds nothing, so the size delta is the full size.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(m_Sprite->Size());
}

} // namespace pf
