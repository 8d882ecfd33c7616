// Keeps at most one of its toggles on. With switch-off not allowed, clicking
// the toggle that is on leaves it on.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

#include <vector>

namespace pf {

class Toggle;

class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool on) { m_AllowSwitchOff = on; }

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // Switches every toggle off, raising their value events.
    void SetAllTogglesOff(bool notify = true);

    void Register(Toggle& t);
    void Unregister(Toggle& t);
    // Turns the others off; called by a toggle that was turned on.
    void NotifyToggleOn(Toggle& on, bool notify);

private:
    std::vector<Handle<Toggle>> m_Toggles;
    bool m_AllowSwitchOff = false;
};

} // namespace pf
