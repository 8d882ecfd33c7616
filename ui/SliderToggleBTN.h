// A slider used as an on/off button labelled "On" or "Off": a click flips it,
// a drag sets it by where the slider ends up.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/PointerEvents.h"

namespace pf {
class Slider;
class Text;
class Toggle;
} // namespace pf

class SliderToggleBTN : public pf::Component, public pf::PointerClickHandler, public pf::DragHandler {
public:
    pf::Handle<pf::Text> btnText;
    pf::Handle<pf::Toggle> toggle;
    pf::Handle<pf::Slider> slider;
    bool isOn = false;
    bool m_ISDragflag = false;
    pf::Handle<pf::Slider> m_LinkSlider;
    bool m_ISBeginDrag = false;
    bool ISOn3 = false;
    bool ISOn2 = false;

    void OnOff();
    void OnBeginDragEvent() { m_ISDragflag = true; }
    void OnDragMoveEvent();
    void OnDragEndEvent();
    void SetToggleVal(bool on);

    void OnWake() override;
    void OnPointerClick(pf::PointerEventData& e) override;
    void OnBeginDrag(pf::PointerEventData& e) override;
    void OnDrag(pf::PointerEventData& e) override;
    void OnEndDrag(pf::PointerEventData& e) override;

private:
    pf::Slider* LinkedSlider() const;
    void OnValue(float value) { isOn = value != 0.f; }
    void ShowLabel();
};
