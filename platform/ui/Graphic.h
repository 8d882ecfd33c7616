// Base of everything an interface draws (images, texts). It carries a colour
// and whether it takes pointer hits; only graphics take hits, so an element
// without one is transparent to the pointer.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace pf {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& c) { m_Color = c; }
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float a) { m_Color.a = a; }

    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool on) { m_RaycastTarget = on; }

    RectTransform* Rect() const;
    Canvas* GetCanvas() const;

    // Whether the pointer at a screen point hits this graphic: it must be on,
    // inside its rectangle and every clipping rectangle above it, and no hit
    // filter on its object may veto it.
    bool Raycast(const Vector2& screenPoint) const;

    // A graphic draws and takes hits while it runs; subclasses that override
    // these must call them.
    void OnEnabled() override;
    void OnDisabled() override;

protected:
    Color m_Color = Color::White();
    bool m_RaycastTarget = true;
};

} // namespace pf
