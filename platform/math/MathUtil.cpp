/*
 * Advances a damped spring by one time step, with the caller holding the velocity between calls.
 */
#include "platform/math/MathUtil.h"

#include <algorithm>

namespace pf {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    // Written as a negation so that a NaN deltaTime also returns here.
    if (!(deltaTime > 0.0f)) return current;
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Pade-style approximation of exp(-x), accurate enough for a spring.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    // Measures from the clamped distance, so a far target acts as one only maxChange away.
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the original target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        // Output equals the target by now, so the velocity becomes zero.
        velocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

} // namespace pf
