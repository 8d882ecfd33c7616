#include "play/paths/GateEffects.h"

namespace goalpath {

pf::Handle<pf::Transform> CloneGateIdleEffect(pf::Transform&) {
    return {};
}
pf::Handle<pf::Transform> CloneGateHitEffect(pf::Transform&) {
    return {};
}

} // namespace goalpath
