/*
 * Spins the object's rectangle by speed times frame time, so the turn rate does not depend on the
 * frame rate: 400 over 0.02 s turns 8 degrees.
 */
#include "ui/LoadingCircle.h"

#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"

void LoadingCircle::SetActive(bool value) {
    Object().SetActive(value);
}

bool LoadingCircle::activeSelf() const {
    return Object().ActiveSelf();
}

void LoadingCircle::OnStart() {
    rect = dynamic_cast<pf::RectTransform*>(&GetTransform());
}

void LoadingCircle::OnFrame() {
    if (pf::RectTransform* r = rect.Get()) r->Rotate({0.f, 0.f, rotSpeed * GetEngine().Clock().DeltaTime()});
}
