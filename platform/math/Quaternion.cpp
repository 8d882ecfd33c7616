#include "platform/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace pf {
namespace {

// Conversions run in double so round trips through angles and matrices stay tight.
struct Quat64 {
    double x, y, z, w;
};

// Normalises before narrowing, so callers may pass unnormalised sums such as the blends below. A
// near-zero sum has no direction and becomes the identity.
Quaternion ToFloat(const Quat64& q) {
    double n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (n < 1e-12) return Quaternion::Identity();
    return {static_cast<float>(q.x / n), static_cast<float>(q.y / n), static_cast<float>(q.z / n),
            static_cast<float>(q.w / n)};
}

// Removes float drift from the input, so the formulas that use the result can assume unit length.
Quat64 ToDouble(const Quaternion& q) {
    Quat64 r{q.x, q.y, q.z, q.w};
    double n = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
    if (n < 1e-12) return {0, 0, 0, 1};
    return {r.x / n, r.y / n, r.z / n, r.w / n};
}

constexpr double kDeg2Rad64 = 3.14159265358979323846 / 180.0;

// Rotation matrix with unit columns right, up, forward, as a quaternion.
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    double m00 = r.x, m10 = r.y, m20 = r.z;
    double m01 = u.x, m11 = u.y, m21 = u.z;
    double m02 = f.x, m12 = f.y, m22 = f.z;
    double trace = m00 + m11 + m22;
    Quat64 q{};
    // The trace equals 4w² - 1, so this branch means |w| > 0.5 and s = 4w is a sound divisor. For
    // a quarter turn about y the trace is 1, s is 2.828, and y and w both come out as 0.7071.
    if (trace > 0.0) {
        double s = std::sqrt(trace + 1.0) * 2.0;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s};
    } else if (m00 > m11 && m00 > m22) {
        // With w small, dividing by it would magnify rounding. The largest diagonal entry marks
        // the largest of x, y and z, whose size is then at least 0.5, so s stays at 2 or more.
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        q = {0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        q = {(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s};
    }
    return ToFloat(q);
}

float WrapDegrees(double radians) {
    double d = std::fmod(radians / kDeg2Rad64, 360.0);
    // fmod keeps the sign of its input: -90 arrives as -90 and leaves as 270.
    if (d < 0.0) d += 360.0;
    float f = static_cast<float>(d);
    // Tested after narrowing, because a tiny negative angle becomes just under 360 in double and
    // can round up to 360.0f.
    if (f >= 360.0f || f == 0.0f) f = 0.0f; // also turns -0 into 0
    return f;
}

} // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // A quaternion stores the sine and cosine of half the angle. Euler(0, 90, 0) uses 45 degrees
    // and gives (0, 0.7071, 0, 0.7071).
    double hx = xDegrees * kDeg2Rad64 * 0.5, hy = yDegrees * kDeg2Rad64 * 0.5,
           hz = zDegrees * kDeg2Rad64 * 0.5;
    double sx = std::sin(hx), cx = std::cos(hx);
    double sy = std::sin(hy), cy = std::cos(hy);
    double sz = std::sin(hz), cz = std::cos(hz);
    // qy * qx * qz: z first, then x, then y.
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Quaternion Quaternion::AngleAxis(float angleDegrees, const Vector3& axis) {
    double ax = axis.x, ay = axis.y, az = axis.z;
    double n = std::sqrt(ax * ax + ay * ay + az * az);
    if (n < kEpsilon) return Identity();
    double half = angleDegrees * kDeg2Rad64 * 0.5;
    // Dividing by n here lets axis have other than unit length.
    double s = std::sin(half) / n;
    return {static_cast<float>(ax * s), static_cast<float>(ay * s), static_cast<float>(az * s),
            static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = Normalized(forward);
    if (f == Vector3::Zero()) return Identity();
    Vector3 r = Cross(up, f);
    // No right axis can be formed when up is zero or parallel to f.
    if (SqrMagnitude(r) < 1e-12f) return FromToRotation(Vector3::Forward(), f);
    r = Normalized(r);
    // f and r are unit and square to each other, so u needs no normalising; any lean of up along f
    // is dropped here.
    Vector3 u = Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = Normalized(from), b = Normalized(to);
    if (a == Vector3::Zero() || b == Vector3::Zero()) return Identity();
    double d =
        static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y + static_cast<double>(a.z) * b.z;
    if (d >= 1.0 - 1e-12) return Identity();
    // Near -1 both the cross product and s below approach zero, leaving no usable axis.
    if (d <= -1.0 + 1e-6) {
        // Opposite: half a turn about any axis square to a.
        Vector3 axis = Cross(Vector3::Right(), a);
        // Right fails as a helper when a itself lies along x; Up is square to it then.
        if (SqrMagnitude(axis) < 1e-6f) axis = Cross(Vector3::Up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Cross(a, b);
    // With angle θ between the directions, s = 2cos(θ/2) and c has length sin θ, so c / s has
    // length sin(θ/2) and 0.5 * s is cos(θ/2). From +z to +x: d = 0, s = 1.414, c = (0, 1, 0),
    // giving y = w = 0.7071.
    double s = std::sqrt((1.0 + d) * 2.0);
    return ToFloat({c.x / s, c.y / s, c.z / s, 0.5 * s});
}

Vector3 Quaternion::ToEuler() const {
    Quat64 q = ToDouble(*this);
    double m12 = 2.0 * (q.y * q.z - q.w * q.x);
    double m10 = 2.0 * (q.x * q.y + q.w * q.z);
    double m11 = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);
    // m12 is -sin(x) and the root is |cos(x)|, so x lies in -90..90 before wrapping. Angles beyond
    // that return as an equivalent triple: Euler(100, 0, 0) reads back as about (80, 180, 180).
    double ex = std::atan2(-m12, std::sqrt(m10 * m10 + m11 * m11));
    double ey = 0.0, ez = 0.0;
    // Near the poles cos(x) vanishes and all four atan2 inputs here shrink to rounding noise.
    if (std::fabs(m12) < 1.0 - 1e-6) {
        double m02 = 2.0 * (q.x * q.z + q.w * q.y);
        double m22 = 1.0 - 2.0 * (q.x * q.x + q.y * q.y);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: y and z turn about the same axis; put it all in y.
        double m20 = 2.0 * (q.x * q.z - q.w * q.y);
        double m00 = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
        // With z fixed at 0, m20 is -sin(y) and m00 is cos(y). Euler(90, 30, 10) reads back as
        // about (90, 20, 0).
        ey = std::atan2(-m20, m00);
    }
    return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

void Quaternion::ToAngleAxis(float& angleDegrees, Vector3& axis) const {
    Quat64 q = ToDouble(*this);
    double w = std::clamp(q.w, -1.0, 1.0);
    double s = std::sqrt(1.0 - w * w);
    // A negative w gives more than 180 degrees: negating a 90 degree turn reports 270 about the
    // opposite axis.
    angleDegrees = static_cast<float>(2.0 * std::acos(w) / kDeg2Rad64);
    // Catches w near -1 as well, where acos yields 360 degrees, so both signs of the identity
    // report 0.
    if (s < 1e-9) {
        axis = Vector3::Right();
        angleDegrees = 0.0f;
        return;
    }
    axis = {static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s)};
}

Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Expanded form of q * v * Inverse(q), valid for unit q only. A quarter turn about y on +z gives t
// = (1.414, 0, 0), then +z + (1, 0, 0) + (0, 0, -1) = +x.
Vector3 operator*(const Quaternion& q, const Vector3& v) {
    Vector3 u{q.x, q.y, q.z};
    Vector3 t = 2.0f * Cross(u, v);
    return v + q.w * t + Cross(u, t);
}

Quaternion Normalize(const Quaternion& q) {
    double x = q.x, y = q.y, z = q.z, w = q.w;
    double n = std::sqrt(x * x + y * y + z * z + w * w);
    if (n < kEpsilon) return Quaternion::Identity();
    return {static_cast<float>(x / n), static_cast<float>(y / n), static_cast<float>(z / n),
            static_cast<float>(w / n)};
}

float Angle(const Quaternion& a, const Quaternion& b) {
    Quat64 p = ToDouble(a), q = ToDouble(b);
    // The dot product is the cosine of half the angle between the rotations. fabs treats q and -q
    // alike, and min keeps rounding from pushing acos into NaN.
    double d = std::min(std::fabs(p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w), 1.0);
    return static_cast<float>(2.0 * std::acos(d) / kDeg2Rad64);
}

bool Approximately(const Quaternion& a, const Quaternion& b, float tolerance) {
    float s = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return std::fabs(a.x - s * b.x) <= tolerance && std::fabs(a.y - s * b.y) <= tolerance &&
           std::fabs(a.z - s * b.z) <= tolerance && std::fabs(a.w - s * b.w) <= tolerance;
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quat64 p = ToDouble(a), q = ToDouble(b);
    double d = p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w;
    // q and -q are the same rotation; flipping to a non-negative dot picks the shorter arc.
    if (d < 0.0) {
        q = {-q.x, -q.y, -q.z, -q.w};
        d = -d;
    }
    double wa, wb;
    // sin(theta) nears zero here and would spoil the divisions in the other branch.
    if (d > 0.9999995) {
        // Nearly the same rotation: the arc is a line.
        wa = 1.0 - t;
        wb = t;
    } else {
        double theta = std::acos(d);
        double s = std::sin(theta);
        // t outside 0..1 carries on along the same arc, which RotateTowards relies on for negative
        // deltas.
        wa = std::sin((1.0 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return ToFloat({p.x * wa + q.x * wb, p.y * wa + q.y * wb, p.z * wa + q.z * wb, p.w * wa + q.w * wb});
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    // Written as a negation so that a NaN t also returns a.
    if (!(t > 0.0f)) return a;
    if (t >= 1.0f) return b;
    return SlerpUnclamped(a, b, t);
}

Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quat64 p{a.x, a.y, a.z, a.w}, q{b.x, b.y, b.z, b.w};
    if (p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w < 0.0) q = {-q.x, -q.y, -q.z, -q.w};
    // Moves along the chord and lets ToFloat bring the result back to unit length, so the turning
    // speed is not constant over t.
    return ToFloat(
        {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, p.z + (q.z - p.z) * t, p.w + (q.w - p.w) * t});
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    if (!(t > 0.0f)) return a;
    if (t >= 1.0f) return b;
    return LerpUnclamped(a, b, t);
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Avoids dividing by zero; coinciding rotations also give no direction to turn away in.
    if (angle < 1e-6f) return to;
    // For rotations 90 degrees apart and a delta of 30, t is one third.
    float t = maxDegreesDelta / angle;
    if (t >= 1.0f) return to;
    return SlerpUnclamped(from, to, t);
}

} // namespace pf
