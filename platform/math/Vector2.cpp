/*
 * Holds the longer 2D vector operations: stepping, reflecting, limiting length, measuring angles
 * and damped following. SmoothDamp is the one with state, carried between calls in the caller's
 * velocity, and it uses ClampMagnitude to cap speed. SignedAngle takes its size from Angle and its
 * sign from the cross product.
 */
#include "platform/math/Vector2.h"

#include <algorithm>

namespace pf {

Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    Vector2 delta = target - current;
    float sqr = SqrMagnitude(delta);
    // Handles a zero delta before the division below. From (0, 0) to (3, 4), a step of 2 gives
    // (1.2, 1.6); a negative step moves away from target.
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + delta / std::sqrt(sqr) * maxDistanceDelta;
}

Vector2 Reflect(const Vector2& direction, const Vector2& normal) {
    return direction - 2.0f * Dot(normal, direction) * normal;
}

Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
    float sqr = SqrMagnitude(v);
    // Zero vectors return here, before the division.
    if (sqr <= maxLength * maxLength) return v;
    return v / std::sqrt(sqr) * maxLength;
}

float Angle(const Vector2& from, const Vector2& to) {
    float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the ratio just past 1, where acos gives NaN.
    return std::acos(Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * kRad2Deg;
}

float SignedAngle(const Vector2& from, const Vector2& to) {
    float cross = from.x * to.y - from.y * to.x;
    return Angle(from, to) * Sign(cross);
}

Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime,
                   float deltaTime, float maxSpeed) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: x = 0.667 gives 0.513.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector2 originalTarget = target;
    Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    Vector2 clampedTarget = current - change;
    Vector2 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector2 output = clampedTarget + (change + temp) * decay;
    // Never overshoot the original target.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

} // namespace pf
