/*
 * Keeps a switch state, a slider and a label in step. With a slider linked, setting the state goes
 * through the slider, whose change event updates m_IsOn and the label.
 */
#include "ui/SliderSwitchToggle.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

bool SliderSwitchToggle::IsOn() const {
    if (const pf::Slider* s = m_LinkSlider.Get()) return s->Value() != 0.f;
    return m_IsOn;
}

void SliderSwitchToggle::SetIsOn(bool on) {
    if (pf::Slider* s = m_LinkSlider.Get())
        s->SetValue(on ? 1.f : 0.f);
    else
        m_IsOn = on;
}

void SliderSwitchToggle::SettingOnNOffLabel(const std::string& p_onlabel, const std::string& p_offlabel) {
    OnLabelVal = p_onlabel;
    OffLabelVal = p_offlabel;
    ShowLabel();
}

void SliderSwitchToggle::OnValidate() {
    // Sets the slider without raising its event, so neither the label nor the drag flag changes.
    if (pf::Slider* s = m_LinkSlider.Get()) s->SetValueWithoutNotify(m_IsOn ? 1.f : 0.f);
}

void SliderSwitchToggle::OnStart() {
    if (!m_LinkSlider) m_LinkSlider = Object().Get<pf::Slider>();
    if (pf::Slider* s = m_LinkSlider.Get()) {
        s->OnValueChanged() += pf::Delegate<void(float)>::Bind(this, &SliderSwitchToggle::OnValueChanged);
        s->SetValue(m_IsOn ? 1.f : 0.f);
    }
    // Called directly so the label is also right when there is no slider to report a change.
    ShowLabel();
}

void SliderSwitchToggle::OnDestroyed() {
    if (pf::Slider* s = m_LinkSlider.Get())
        s->OnValueChanged() -= pf::Delegate<void(float)>::Bind(this, &SliderSwitchToggle::OnValueChanged);
}

void SliderSwitchToggle::OnValueChanged(float value) {
    m_IsOn = value != 0.f;
    ShowLabel();
    // Marks that this press already moved the slider, so the click ending it must not flip it
    // back.
    m_ISBeginDrag = true;
}

void SliderSwitchToggle::OnPointerClick(pf::PointerEventData&) {
    if (!m_ISBeginDrag) SetIsOn(!IsOn());
    // Must come after the flip, because SetIsOn can raise OnValueChanged, which sets the flag
    // again.
    m_ISBeginDrag = false;
}

void SliderSwitchToggle::ShowLabel() {
    if (pf::Text* label = SwitchLabel.Get()) label->SetText(m_IsOn ? OnLabelVal : OffLabelVal);
}
