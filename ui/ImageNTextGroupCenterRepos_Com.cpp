/*
 * Places icon and text side by side from their scaled widths, so that the pair, gap included, is
 * centred on local x 0; this holds for centred pivots.
 */
#include "ui/ImageNTextGroupCenterRepos_Com.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
void SetX(pf::Transform& t, float x) {
    pf::Vector3 p = t.LocalPosition();
    p.x = x;
    t.SetLocalPosition(p);
}
} // namespace

void ImageNTextGroupCenterRepos_Com::UpdateCenter() {
    pf::Text* text = TextLabel.Get();
    pf::Image* icon = RectImage.Get();
    if (!text || !icon) return;
    const pf::RectTransform* iconRect = icon->Rect();
    const float tw = text->PreferredWidth() * text->GetTransform().LocalScale().x;
    const float iw = (iconRect ? iconRect->GetRect().width : 0.f) * icon->GetTransform().LocalScale().x;
    const float g = GabVal;
    // Text 100, icon 40, gap 10: a is 25 and b is 80, so a front icon sits at -55 and the text at
    // 25, together spanning -75 to 75.
    const float a = (g + iw) / 2.f;
    const float b = g + (tw + iw) / 2.f;
    if (ISImageFront) {
        SetX(text->GetTransform(), a);
        SetX(icon->GetTransform(), a - b);
    } else {
        SetX(text->GetTransform(), -a);
        SetX(icon->GetTransform(), b - a);
    }
}
