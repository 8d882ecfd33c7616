/*
 * Holds the closing and text steps that dialogs share; Close runs the removal step before it
 * destroys the object.
 */
#include "ui/ModalBox.h"

#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <utility>

void ModalBox::OnWake() {
    DialogRect = dynamic_cast<pf::RectTransform*>(&GetTransform());
}

void ModalBox::RunRemovalOnce() {
    // Emptied before the call, so a nested close runs no second removal.
    if (DestroyFN fn = std::exchange(m_DestroyCallFN, {})) fn(this);
}

void ModalBox::Close() {
    RunRemovalOnce();
    GetEngine().Destroy(Object());
}

void ModalBox::SetMessage(const std::string& p_msg, const std::string& p_title) {
    // An empty text leaves the label as it was.
    if (!p_title.empty())
        if (pf::Text* t = Title.Get()) t->SetText(p_title);
    if (!p_msg.empty())
        if (pf::Text* m = Message.Get()) m->SetText(p_msg);
}
