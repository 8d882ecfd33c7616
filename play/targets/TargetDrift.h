// One step of a goal-face target's drift between its two end offsets: the
// movement routine of the ring target and the bonus icon runs it once per
// drawn frame, whatever the time scale. dirAB 0 runs from A to B, 1 back from
// B to A; past the end the progress starts again at 0 the other way, so the
// target glides to and fro without resting on an end. Any other direction
// holds the target where it is.
#pragma once

#include "platform/math/Vector2.h"

namespace targets {

struct DriftState {
    pf::Vector2 curOff;
    float lerpAB = 0.f;
    int dirAB = 0;
    float lerpX = 0.f, lerpY = 0.f;
};

void StepDrift(DriftState& s, const pf::Vector2& posA, const pf::Vector2& posB, float incDelt,
               const pf::Vector2& resultMin, const pf::Vector2& resultMax);

} // namespace targets
