/*
 * Drains the check image from the moment of enabling and switches the object off once it is empty.
 */
#include "ui/csExtraUI.h"

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"

void csExtraUI::OnEnabled() {
    StartTime = GetEngine().Clock().Time();
}

void csExtraUI::OnFrame() {
    pf::Image* check = Check.Get();
    if (!check) return;
    if (check->FillAmount() > 0.f) {
        const float elapsed = GetEngine().Clock().Time() - StartTime;
        // The 0.2 is a share of the fill, not seconds: with ChkTime 3, the fill is 0.3 at 1.5 s
        // and reaches 0 at 2.4 s.
        check->SetFillAmount((ChkTime - elapsed) / ChkTime - 0.2f);
    }
    if (check->FillAmount() <= 0.f) Object().SetActive(false);
}

void csExtraUI::setMode(ExtraType ext) {
    const bool time = ext == ExtraType::Time;
    if (pf::SceneObject* o = TimeTitle.Get()) o->SetActive(time);
    if (pf::SceneObject* o = BallTitle.Get()) o->SetActive(!time);
}
