// A unit quaternion for rotations in the left-handed, y-up world.
// Euler angles are degrees; Euler(x, y, z) turns about z first, then x, then y
// (yaw about y outermost), so Euler(0, 90, 0) turns +z to +x and Euler(90, 0, 0)
// turns +z to -y. a * b turns by b first, then by a.
#pragma once

#include "platform/math/Vector3.h"

namespace pf {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Turn of angleDegrees about axis; identity for a (nearly) zero axis.
    static Quaternion AngleAxis(float angleDegrees, const Vector3& axis);
    // Turns +z onto forward with +y as close to up as possible. Identity for a zero
    // forward; when up is parallel to forward the shortest turn from +z is used.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());
    // Shortest turn taking the direction of from onto the direction of to.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    // Euler angles (degrees, each in [0, 360)) such that Euler(ToEuler()) gives this rotation.
    Vector3 ToEuler() const;
    // Angle (degrees) and unit axis of this rotation; axis is +x for the identity.
    void ToAngleAxis(float& angleDegrees, Vector3& axis) const;
};

Quaternion operator*(const Quaternion& a, const Quaternion& b);
Vector3 operator*(const Quaternion& q, const Vector3& v);
// Exact comparison of components; see Approximately for the same rotation.
constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
constexpr bool operator!=(const Quaternion& a, const Quaternion& b) {
    return !(a == b);
}

constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
// Conjugate: the inverse of a unit quaternion.
constexpr Quaternion Inverse(const Quaternion& q) {
    return {-q.x, -q.y, -q.z, q.w};
}
// Unit length; identity for a (nearly) zero quaternion.
Quaternion Normalize(const Quaternion& q);
// Angle in degrees between two rotations, 0..180.
float Angle(const Quaternion& a, const Quaternion& b);
// Same rotation (q and -q count as equal) within tolerance per component.
bool Approximately(const Quaternion& a, const Quaternion& b, float tolerance = 1e-5f);

// Spherical interpolation along the shorter arc, t clamped to [0, 1]; gives a
// exactly at t <= 0 and b exactly at t >= 1.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
// Normalised linear interpolation along the shorter arc, t clamped; exact ends as Slerp.
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
// Turns from towards to by at most maxDegreesDelta (a negative delta turns away).
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

} // namespace pf
