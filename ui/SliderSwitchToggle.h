// A 0/1 slider used as an on/off switch with an "On"/"Off" label; a click that
// did not come with a value change flips it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/PointerEvents.h"

#include <string>

namespace pf {
class Slider;
class Text;
} // namespace pf

class SliderSwitchToggle : public pf::Component, public pf::PointerClickHandler {
public:
    bool m_IsOn = false;
    pf::Handle<pf::Slider> m_LinkSlider;
    pf::Handle<pf::Text> SwitchLabel;
    std::string OffLabelVal = "Off";
    std::string OnLabelVal = "On";
    bool m_ISBeginDrag = false;

    bool IsOn() const;
    void SetIsOn(bool on);
    void SettingOnNOffLabel(const std::string& p_onlabel, const std::string& p_offlabel);
    // What the editor does when it validates the component: the slider follows m_IsOn.
    void OnValidate();

    void OnStart() override;
    void OnDestroyed() override;
    void OnPointerClick(pf::PointerEventData& e) override;

private:
    void OnValueChanged(float value);
    void ShowLabel();
};
