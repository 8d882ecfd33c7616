/*
 * Gives the 3D counterparts of the 2D stepping, angle and damping operations, and adds projection
 * onto a line or plane. ProjectOnPlane subtracts what Project returns, and SignedAngle puts a sign
 * on Angle. SmoothDamp keeps its motion state in the caller's velocity.
 */
#include "platform/math/Vector3.h"

#include <algorithm>

namespace pf {

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 delta = target - current;
    float sqr = SqrMagnitude(delta);
    // The sign test matters because squaring would make a negative step look like a reachable
    // distance.
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + delta / std::sqrt(sqr) * maxDistanceDelta;
}

Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    float sqr = SqrMagnitude(onNormal);
    if (sqr < kEpsilon * kEpsilon) return Vector3::Zero();
    // Dividing by the squared length lets onNormal have other than unit length: (3, 4, 0) onto (2,
    // 0, 0) gives 6 / 4 = 1.5, hence (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    // A near-zero planeNormal leaves v unchanged, since Project then gives zero.
    return v - Project(v, planeNormal);
}

Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
    return direction - 2.0f * Dot(normal, direction) * normal;
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    float sqr = SqrMagnitude(v);
    if (sqr <= maxLength * maxLength) return v;
    return v / std::sqrt(sqr) * maxLength;
}

float Angle(const Vector3& from, const Vector3& to) {
    float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < 1e-15f) return 0.0f;
    return std::acos(Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * kRad2Deg;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // axis only decides the sign; the size is the full angle between the vectors, not one measured
    // around axis.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float deltaTime, float maxSpeed) {
    // A zero, negative or NaN step leaves velocity untouched and keeps deltaTime from being a zero
    // divisor later.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 originalTarget = target;
    // Limiting the gap to maxSpeed * smoothTime is what limits the speed.
    Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    Vector3 clampedTarget = current - change;
    // Must be computed before velocity is overwritten. From 0 towards 10 at rest, with smoothTime
    // 0.3 and deltaTime 0.1, temp is -6.67, velocity becomes 22.8 and the output is 1.45.
    Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 output = clampedTarget + (change + temp) * decay;
    // Never overshoot the original target.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

} // namespace pf
