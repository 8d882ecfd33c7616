/*
 * Listens to the toggle on its own object and enables one graphics list while disabling the other.
 */
#include "ui/SettingToggle.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Toggle.h"

void SettingToggle::OnWake() {
    if (pf::Toggle* t = Object().Get<pf::Toggle>())
        t->OnValueChanged() += pf::Delegate<void(bool)>::Bind(this, &SettingToggle::OnToggle);
}

void SettingToggle::OnToggle(bool on) {
    // Entries whose handle gives null are skipped, so gaps in either list are allowed.
    for (const auto& g : OnGraphicArray)
        if (pf::Graphic* graphic = g.Get()) graphic->SetEnabled(on);
    for (const auto& g : OffGraphicArray)
        if (pf::Graphic* graphic = g.Get()) graphic->SetEnabled(!on);
}
