// A 4D vector of floats: matrix columns and rows, homogeneous points.
#pragma once

#include "platform/math/MathUtil.h"
#include "platform/math/Vector3.h"

#include <cassert>
#include <cmath>

namespace pf {

// Starts as the zero vector, with w at 0 as well, so a homogeneous point has to be given its w of
// 1.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // With the default w of 0, a matrix's translation column has no effect on the result, which
    // suits directions; pass 1 for a position.
    constexpr explicit Vector4(const Vector3& v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}
    // Drops w (no divide).
    constexpr explicit operator Vector3() const { return {x, y, z}; }

    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // The index must be 0 to 3. Where asserts are compiled out, any other index reaches w.
    float& operator[](int i) {
        assert(i >= 0 && i < 4 && "Vector4 index out of range");
        return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }
    float operator[](int i) const {
        assert(i >= 0 && i < 4 && "Vector4 index out of range");
        return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }
};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(const Vector4& v) {
    return {-v.x, -v.y, -v.z, -v.w};
}
constexpr Vector4 operator*(const Vector4& v, float s) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
constexpr Vector4 operator*(float s, const Vector4& v) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
// Multiplies component by component; Dot gives the scalar product.
constexpr Vector4 operator*(const Vector4& a, const Vector4& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
}
// There is no test for zero: a zero divisor gives infinities or NaN.
constexpr Vector4 operator/(const Vector4& v, float s) {
    return {v.x / s, v.y / s, v.z / s, v.w / s};
}
// Exact comparison without a tolerance, so rounding differences count, and a vector holding a NaN
// is unequal even to itself.
constexpr bool operator==(const Vector4& a, const Vector4& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
constexpr bool operator!=(const Vector4& a, const Vector4& b) {
    return !(a == b);
}

constexpr float Dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
// Avoids the square root, which is enough for comparing lengths.
constexpr float SqrMagnitude(const Vector4& v) {
    return Dot(v, v);
}
inline float Magnitude(const Vector4& v) {
    return std::sqrt(SqrMagnitude(v));
}
inline float Distance(const Vector4& a, const Vector4& b) {
    return Magnitude(a - b);
}
// Lengths up to kEpsilon give the zero vector instead of a division by almost nothing. For example
// (0, 3, 0, 4) has length 5 and becomes (0, 0.6, 0, 0.8).
inline Vector4 Normalized(const Vector4& v) {
    float m = Magnitude(v);
    return m > kEpsilon ? v / m : Vector4::Zero();
}
// A t outside 0 to 1 extrapolates: from 1 to 3 with t = 2 gives 5.
inline Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}
inline Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

} // namespace pf
