// Base of every dialog of the dialog service. A dialog is a copy of a layer's
// template; closing it runs the layer's removal step once and destroys it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "ui/DialogResult.h"

#include <functional>
#include <string>

namespace pf {
class RectTransform;
class Text;
} // namespace pf

class ModalBox : public pf::Component {
public:
    using DestroyFN = std::function<void(ModalBox*)>;

    pf::Handle<pf::Text> Title;
    pf::Handle<pf::Text> Message;
    pf::Handle<pf::RectTransform> DialogRect;
    DialogCallFN m_FinishCallFN;
    float WidthSize = 450.f;
    float MaxHeightSize = 450.f;
    DestroyFN m_DestroyCallFN;
    int m_CurrentBoxInstancID = -1;

    virtual void DestroyCallFN(DestroyFN p_callfn) { m_DestroyCallFN = std::move(p_callfn); }
    virtual void Close();
    virtual void DefaultCloseEvent() { Close(); }
    virtual void IgnoreCallFNClose() { Close(); }
    virtual void SetMessage(const std::string& p_msg, const std::string& p_title);

    int CurrentBoxInstancID() const { return m_CurrentBoxInstancID; }
    void SetBoxInstanceID(int p_instance) { m_CurrentBoxInstancID = p_instance; }

    void OnWake() override;

protected:
    // The layer's removal step, at most once.
    void RunRemovalOnce();
};
