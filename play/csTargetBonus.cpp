#include "play/csTargetBonus.h"

void csTargetBonus::SetBallShown(bool on) {
    if (pf::Renderer* r = BallRenderer.Get()) r->SetEnabled(on);
    if (pf::Renderer* r = BShadowRenderer.Get()) r->SetEnabled(on);
}
