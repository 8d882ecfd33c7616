// An on/off switch. A click flips it; its value event tells listeners. In a
// group, turning one on turns the others off, and the group may refuse to
// leave none on.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/ui/Selectable.h"

namespace pf {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
public:
    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool on) { Set(on, true); }
    // Changes the value (and the group) without raising the value event.
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    Event<bool>& OnValueChanged() { return m_OnValueChanged; }

    ToggleGroup* Group() const { return m_Group.Get(); }
    void SetGroup(ToggleGroup* group);

    // Shown while on (the check mark).
    Graphic* CheckGraphic() const { return m_Check.Get(); }
    void SetCheckGraphic(Graphic* g);

    void OnPointerClick(PointerEventData& e) override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowCheck();

    bool m_IsOn = false;
    Handle<ToggleGroup> m_Group;
    Handle<Graphic> m_Check;
    Event<bool> m_OnValueChanged;
};

} // namespace pf
