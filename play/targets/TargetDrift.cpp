/*
 * Blends the two end offsets at the current progress and turns the result into face fractions,
 * then advances the progress for the next call.
 */
#include "play/targets/TargetDrift.h"

#include "platform/math/MathUtil.h"
#include "play/targets/GoalFace.h"

namespace targets {

void StepDrift(DriftState& s, const pf::Vector2& posA, const pf::Vector2& posB, float incDelt,
               const pf::Vector2& resultMin, const pf::Vector2& resultMax) {
    if (s.dirAB != 0 && s.dirAB != 1) return;
    s.curOff = s.dirAB == 0 ? pf::Lerp(posA, posB, s.lerpAB) : pf::Lerp(posB, posA, s.lerpAB);
    const pf::Vector2 f = FaceFraction(s.curOff, resultMin, resultMax);
    s.lerpX = f.x;
    s.lerpY = f.y;
    s.lerpAB += incDelt;
    // With incDelt 0.4 the calls draw 0, 0.4 and 0.8; 1.2 passes the end, so the next call starts
    // at 0 from the other end.
    if (s.lerpAB > 1.f) {
        s.lerpAB = 0.f;
        s.dirAB = s.dirAB == 0 ? 1 : 0;
    }
}

} // namespace targets
