// A button that swells when pressed: from its own scale to 1.3 times it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/ui/PointerEvents.h"

namespace pf {
class Button;
class RectTransform;
} // namespace pf

class ButtonEventAni_Com : public pf::Component,
                           public pf::PointerDownHandler,
                           public pf::PointerUpHandler,
                           public pf::PointerClickHandler {
public:
    pf::Handle<pf::Button> m_LinkButton;
    // Stays null if the object's transform is not a RectTransform.
    pf::Handle<pf::RectTransform> m_ThisRectTrans;
    // Measured in real time, so the length does not follow the game's time scale.
    float m_DurationSec = 0.4f;
    // Multiplies the button's own scale: a button resting at 2 swells to 2.6.
    float m_ScaleSizeMulti = 1.3f;
    pf::Ease m_EaseType = pf::Ease::InOutBounce;
    // Holds one until OnStart stores the actual scale.
    pf::Vector3 m_InitButtonScale = pf::Vector3::One();

    void OnStart() override;
    void OnPointerDown(pf::PointerEventData& e) override;
    void OnPointerUp(pf::PointerEventData&) override {}
    void OnPointerClick(pf::PointerEventData&) override {}
};
