/*
 * Looks up the effect manager afresh on each call and passes it the gate's transform, so no
 * manager pointer is kept here between calls.
 */
#include "play/paths/GateEffects.h"

#include "presentation/EffectManager.h"

namespace goalpath {

pf::Handle<pf::Transform> CloneGateIdleEffect(pf::Transform& gate) {
    EffectManager* effects = EffectManager::GetI();
    return effects ? effects->CloneGoalPathLineEffect(&gate) : nullptr;
}

pf::Handle<pf::Transform> CloneGateHitEffect(pf::Transform& gate) {
    EffectManager* effects = EffectManager::GetI();
    return effects ? effects->CloneGoalPathLineHitEffect(&gate) : nullptr;
}

} // namespace goalpath
