// The idle and hit effects of a goal-path gate: copies the effect service
// makes under the gate and destroys when the next turn is prepared. Empty
// when the scene has no effect service.
#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

namespace goalpath {

pf::Handle<pf::Transform> CloneGateIdleEffect(pf::Transform& gate);
pf::Handle<pf::Transform> CloneGateHitEffect(pf::Transform& gate);

} // namespace goalpath
