// A base for interface elements tagged with a value of an enumeration that
// enter (switch on) and leave (switch off).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

template <class TEnum> class ElementBaseForm : public pf::Component {
public:
    TEnum m_EnumType{};
    float LeaveDelaySec = 0.f;

    virtual TEnum EnumType() const { return m_EnumType; }
    virtual void EnterForm() {
        if (!Object().ActiveSelf()) Object().SetActive(true);
    }
    virtual void LeaveForm() {
        if (Object().ActiveSelf()) Object().SetActive(false);
    }
    virtual void ElementAnimationStartEvent() {}
    virtual void ElementAnimationEndEvent() {}
};
