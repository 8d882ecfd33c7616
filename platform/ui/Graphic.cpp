/*
 * Registers a graphic while it is enabled and tests pointer hits against it. Raycast checks the
 * flags and the rectangle, then the filters on its own object, then the masks on its ancestors;
 * one refusal ends the test.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RaycastFilter.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace pf {

RectTransform* Graphic::Rect() const {
    return dynamic_cast<RectTransform*>(&GetTransform());
}

Canvas* Graphic::GetCanvas() const {
    return Object().GetInParent<Canvas>();
}

void Graphic::OnEnabled() {
    GetEngine().Module<UiSystem>().RegisterGraphic(*this);
}

void Graphic::OnDisabled() {
    GetEngine().Module<UiSystem>().UnregisterGraphic(*this);
}

bool Graphic::Raycast(const Vector2& screenPoint) const {
    if (!m_RaycastTarget || !IsActiveAndEnabled()) return false;
    const RectTransform* rt = Rect();
    if (!rt || !rt->ContainsScreenPoint(screenPoint)) return false;
    for (const auto& c : Object().Components())
        if (auto* filter = dynamic_cast<const RaycastFilter*>(c.get()); filter && c->IsActiveAndEnabled())
            if (!filter->IsRaycastLocationValid(screenPoint)) return false;
    // Starts at the parent, so a mask on the graphic's own object does not limit its hits;
    // disabled masks are passed over.
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (const RectMask* mask = t->Object().Get<RectMask>(); mask && mask->IsActiveAndEnabled())
            if (!mask->Clips(screenPoint)) return false;
    return true;
}

} // namespace pf
