/*
 * Copies the component's five fog fields into the engine's fog module, overwriting what it held.
 */
#include "presentation/FogController.h"

#include "platform/core/Engine.h"

void FogController::SetFog() {
    pf::Fog& fog = GetEngine().Module<pf::Fog>();
    fog.enabled = isFogActive;
    fog.color = fogColor;
    fog.mode = fogMode;
    fog.startDistance = fogStartDistance;
    fog.endDistance = fogEndDistance;
}
