/*
 * Builds a message box on a new object under this canvas and sets its callback and texts directly;
 * MessageBox::Show is not run, so the back key is not registered.
 */
#include "ui/ModalCanvas.h"

#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"
#include "ui/MessageBox.h"

#include <memory>

MessageBox* ModalCanvas::Show(const std::string& message, const std::string& p_title, DialogCallFN onFinished,
                              MessageBoxButtons) {
    pf::SceneObject& o =
        GetEngine().CreateObject("MessageBox", &GetTransform(), std::make_unique<pf::RectTransform>());
    MessageBox& box = o.Add<MessageBox>();
    box.m_FinishCallFN = std::move(onFinished);
    box.SetMessage(message, p_title);
    return &box;
}
