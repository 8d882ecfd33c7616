// Base of the interactive elements (buttons, toggles, sliders, dropdowns,
// input fields): the interactable switch and the pointer state, shown as a
// colour tint of the target graphic.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/ui/PointerEvents.h"

namespace pf {

class Graphic;

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };
    struct Colors {
        Color normal = Color::White();
        Color highlighted{0.96f, 0.96f, 0.96f, 1.f};
        Color pressed{0.78f, 0.78f, 0.78f, 1.f};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool on);
    // On, and its object active: only then does it answer the pointer.
    bool IsInteractable() const { return m_Interactable && IsActiveAndEnabled(); }

    Graphic* TargetGraphic() const { return m_TargetGraphic.Get(); }
    void SetTargetGraphic(Graphic* g);
    void SetColors(const Colors& colors);
    State CurrentState() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;

protected:
    void ApplyTint();

private:
    bool m_Interactable = true;
    bool m_Pressed = false;
    bool m_Hovered = false;
    Handle<Graphic> m_TargetGraphic;
    Colors m_Colors;
};

} // namespace pf
