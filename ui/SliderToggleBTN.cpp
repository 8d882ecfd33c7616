/*
 * Keeps isOn, the label and a slider together. Clicks and OnOff flip the state through
 * SetToggleVal, while drag events read it back from the slider; two flags keep a drag from also
 * counting as a flip.
 */
#include "ui/SliderToggleBTN.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

pf::Slider* SliderToggleBTN::LinkedSlider() const {
    // An explicitly linked slider wins over the one found on this object.
    if (pf::Slider* s = m_LinkSlider.Get()) return s;
    return slider.Get();
}

void SliderToggleBTN::OnWake() {
    if (!slider) slider = Object().Get<pf::Slider>();
    if (pf::Slider* s = LinkedSlider())
        s->OnValueChanged() += pf::Delegate<void(float)>::Bind(this, &SliderToggleBTN::OnValue);
}

void SliderToggleBTN::ShowLabel() {
    if (pf::Text* t = btnText.Get()) t->SetText(isOn ? "On" : "Off");
}

void SliderToggleBTN::SetToggleVal(bool on) {
    isOn = on;
    ShowLabel();
    if (pf::Slider* s = LinkedSlider()) s->SetValue(on ? 1.f : 0.f);
}

void SliderToggleBTN::OnOff() {
    // A call during a drag only uses up the flag and flips nothing.
    if (m_ISDragflag) {
        m_ISDragflag = false;
        return;
    }
    SetToggleVal(!isOn);
}

void SliderToggleBTN::OnDragMoveEvent() {
    if (const pf::Slider* s = LinkedSlider()) isOn = s->Value() >= 1.f;
    ShowLabel();
}

void SliderToggleBTN::OnDragEndEvent() {
    // Reads the final slider position before the drag is marked as over.
    OnDragMoveEvent();
    m_ISDragflag = false;
}

void SliderToggleBTN::OnPointerClick(pf::PointerEventData&) {
    // After a drag, the next click only clears this flag, so the dragged state stands.
    if (!m_ISBeginDrag) SetToggleVal(!isOn);
    m_ISBeginDrag = false;
}

void SliderToggleBTN::OnBeginDrag(pf::PointerEventData&) {
    m_ISBeginDrag = true;
    OnBeginDragEvent();
}

void SliderToggleBTN::OnDrag(pf::PointerEventData&) {
    OnDragMoveEvent();
}

void SliderToggleBTN::OnEndDrag(pf::PointerEventData&) {
    OnDragEndEvent();
}
