// Removes its object once its particle effect has finished: for copies of
// effect templates that must clean up after themselves.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace pf {
class ParticleSystem;
}

class particleAutoDestroy : public pf::Component {
public:
    pf::Handle<pf::ParticleSystem> ps;

    void OnFrame() override;
};
