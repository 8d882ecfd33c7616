/*
 * OnFrame runs the countdown before it tests for a kick, so a flash begun in one frame loses time
 * only from the next.
 */
#include "presentation/dbeffectCom.h"

#include "platform/core/Engine.h"
#include "play/Shoot.h"

void dbeffectCom::SwitchChildren(bool on) {
    for (const auto& child : Child)
        if (pf::SceneObject* c = child.Get()) c->SetActive(on);
}

void dbeffectCom::OnFrame() {
    if (effectOn) {
        Timer -= GetEngine().Clock().DeltaTime();
        if (Timer <= 0.f) SwitchChildren(false);
    }
    const Shoot* kick = Shoot::share.Get();
    if (kick && kick->IsShoot() && !effectOn) {
        Timer = 1.f;
        SwitchChildren(true);
        effectOn = true;
    }
}

// Clearing effectOn re-arms the flash: OnFrame never clears it, so later kicks show nothing until
// this has run.
void dbeffectCom::OnDisabled() {
    SwitchChildren(false);
    effectOn = false;
}
