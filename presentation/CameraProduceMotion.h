// The camera cut-away with slow motion near the goal (a scene singleton).
//
// Incomplete: the shot eligibility rule, the cut to a preset view and the
// slow phase come with the match-camera feature; until then no shot is
// eligible and the turn's reset only clears the flags.
#pragma once

#include "foundation/Singleton_Mono.h"
#include "presentation/E_SlowMotionType.h"

class CameraProduceMotion : public Singleton_Mono<CameraProduceMotion> {
public:
    E_SlowMotionType SlowMotionType = E_SlowMotionType::Max;
    bool m_ISTimeScaleUse = true;
    bool ISProduceMotion = false;
    bool m_ProduceMotionActive = false;

    void reset() {
        ISProduceMotion = false;
        m_ProduceMotionActive = false;
        SetEnabled(true);
    }
};
