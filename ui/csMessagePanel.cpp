/*
 * Writes the panel's two texts and, when disabled, has the controllers clear both buttons.
 */
#include "ui/csMessagePanel.h"

#include "platform/core/Engine.h"
#include "platform/ui/Text.h"
#include "ui/csUIControl.h"

void csMessagePanel::setComment(const std::string& s) {
    if (pf::Text* t = Comment.Get()) t->SetText(s);
}

void csMessagePanel::setTitle(const std::string& s) {
    if (pf::Text* t = Title.Get()) t->SetText(s);
}

void csMessagePanel::OnDisabled() {
    // The controller of the scene (the hub's `ui`).
    for (csUIControl* ui : GetEngine().FindAll<csUIControl>(true)) {
        // Without this, reopening the panel would add a second listener and one click would run
        // the action twice.
        ui->Destroy_YesListenerButton();
        ui->Destroy_NoListenerButton();
    }
}
