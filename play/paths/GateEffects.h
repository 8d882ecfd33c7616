// The idle and hit effects of a goal-path gate: copies the effect service
// makes under the gate and destroys when the next turn is prepared.
//
// Incomplete: the effect service's copies of the gate templates come with
// the effect-service feature; until then a gate shows no effects and these
// give nothing.
#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

namespace goalpath {

pf::Handle<pf::Transform> CloneGateIdleEffect(pf::Transform& gate);
pf::Handle<pf::Transform> CloneGateHitEffect(pf::Transform& gate);

} // namespace goalpath
