// A base for buttons or toggles tagged with a value of an enumeration; it
// takes the button and the toggle of its object when it wakes.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

template <class TEnum> class ElementSceneBaseBTN : public pf::Component {
public:
    TEnum m_EnumType{};
    pf::Handle<pf::Button> m_LinkBTN;
    pf::Handle<pf::Toggle> m_LinkTlg;

    virtual TEnum EnumType() const { return m_EnumType; }
    virtual void AwakeElement() {
        m_LinkBTN = Object().Get<pf::Button>();
        m_LinkTlg = Object().Get<pf::Toggle>();
    }
    // A button, or a toggle that is on.
    virtual bool ISCurrentClickEvent() const {
        if (m_LinkBTN) return true;
        const pf::Toggle* t = m_LinkTlg.Get();
        return t && t->IsOn();
    }
    pf::Button* LinkBTN() const { return m_LinkBTN.Get(); }
    pf::Toggle* LinkTlg() const { return m_LinkTlg.Get(); }

    void OnWake() override { AwakeElement(); }
};
