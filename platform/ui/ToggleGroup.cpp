/*
 * Holds handles to its toggles and switches them through Toggle::Set, which calls back into the
 * group while it does so.
 */
#include "platform/ui/ToggleGroup.h"

#include "platform/ui/Toggle.h"

#include <algorithm>

namespace pf {

void ToggleGroup::Register(Toggle& t) {
    for (const auto& h : m_Toggles)
        if (h.Get() == &t) return;
    m_Toggles.emplace_back(&t);
}

void ToggleGroup::Unregister(Toggle& t) {
    std::erase_if(m_Toggles, [&](const Handle<Toggle>& h) { return !h || h.Get() == &t; });
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(m_Toggles.begin(), m_Toggles.end(),
                       [](const Handle<Toggle>& h) { return h && h->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& h : m_Toggles)
        if (h && h->IsOn()) out.push_back(h.Get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool old = m_AllowSwitchOff;
    // Otherwise Toggle::Set would turn the last toggle back on.
    m_AllowSwitchOff = true;
    const auto toggles = m_Toggles;
    for (const auto& h : toggles)
        if (Toggle* t = h.Get()) t->Set(false, notify);
    m_AllowSwitchOff = old;
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
    // A copy, since value listeners may register or unregister toggles during the loop. The caller
    // has already stored itself as on, so switching the others off finds AnyTogglesOn true and is
    // not reverted.
    const auto toggles = m_Toggles;
    for (const auto& h : toggles) {
        Toggle* t = h.Get();
        if (!t || t == &on || !t->IsOn()) continue;
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

} // namespace pf
