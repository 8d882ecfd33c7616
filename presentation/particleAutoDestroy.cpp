/*
 * Polls the linked effect each frame; with no effect linked, the object stays.
 */
#include "presentation/particleAutoDestroy.h"

#include "platform/core/Engine.h"
#include "platform/render/ParticleSystem.h"

void particleAutoDestroy::OnFrame() {
    const pf::ParticleSystem* effect = ps.Get();
    if (effect && !effect->IsAlive()) GetEngine().Destroy(Object());
}
