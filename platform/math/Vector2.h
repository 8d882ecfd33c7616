// A 2D vector of floats: screen points, texture offsets, UI sizes.
#pragma once

#include "platform/math/MathUtil.h"

#include <cassert>
#include <cmath>

namespace pf {

// Plain value type that starts at zero; the operators below work per component.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    // The returned reference allows writing through an index. The range check is an assert, so
    // with NDEBUG defined any index other than 0 reaches y.
    float& operator[](int i) {
        assert(i >= 0 && i < 2 && "Vector2 index out of range");
        return i == 0 ? x : y;
    }
    float operator[](int i) const {
        assert(i >= 0 && i < 2 && "Vector2 index out of range");
        return i == 0 ? x : y;
    }

    Vector2& operator+=(const Vector2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(const Vector2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // s is a copy, so dividing a vector by its own x still uses the old x for y. A zero s is not
    // checked and yields infinities or NaN.
    Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }
};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(const Vector2& v) {
    return {-v.x, -v.y};
}
constexpr Vector2 operator*(const Vector2& v, float s) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator*(float s, const Vector2& v) {
    return {v.x * s, v.y * s};
}
// Multiplies component by component, the same as Scale; the scalar product is Dot.
constexpr Vector2 operator*(const Vector2& a, const Vector2& b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vector2 operator/(const Vector2& v, float s) {
    return {v.x / s, v.y / s};
}
// Each component of b must be non-zero for a finite result.
constexpr Vector2 operator/(const Vector2& a, const Vector2& b) {
    return {a.x / b.x, a.y / b.y};
}
// Exact comparison; use Distance or SqrMagnitude for tolerances.
constexpr bool operator==(const Vector2& a, const Vector2& b) {
    return a.x == b.x && a.y == b.y;
}
// Defined through ==, so a vector holding NaN compares unequal even to itself.
constexpr bool operator!=(const Vector2& a, const Vector2& b) {
    return !(a == b);
}

constexpr float Dot(const Vector2& a, const Vector2& b) {
    return a.x * b.x + a.y * b.y;
}
// Avoids the square root, which suits comparisons against a squared limit, as ClampMagnitude does.
constexpr float SqrMagnitude(const Vector2& v) {
    return v.x * v.x + v.y * v.y;
}
inline float Magnitude(const Vector2& v) {
    return std::sqrt(SqrMagnitude(v));
}
inline float Distance(const Vector2& a, const Vector2& b) {
    return Magnitude(a - b);
}

// Unit vector, or zero for vectors shorter than kEpsilon.
inline Vector2 Normalized(const Vector2& v) {
    // The length is tested before dividing, so a zero vector gives zero and not NaN. Callers can
    // detect that case by comparing with Zero().
    float m = Magnitude(v);
    return m > kEpsilon ? v / m : Vector2::Zero();
}

constexpr Vector2 Scale(const Vector2& a, const Vector2& b) {
    return {a.x * b.x, a.y * b.y};
}
// Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2). fmin
// returns the other operand when one is NaN.
inline Vector2 Min(const Vector2& a, const Vector2& b) {
    return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)};
}
inline Vector2 Max(const Vector2& a, const Vector2& b) {
    return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)};
}

// t outside 0..1 extrapolates past the ends. At t = 1 rounding can miss b when the two differ
// hugely in size.
inline Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
inline Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

// Lands exactly on target once it is within maxDistanceDelta, so repeated calls come to rest
// there.
Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
// normal must be unit length: (1, -1) off (0, 1) gives (1, 1), while a longer normal would
// overshoot.
Vector2 Reflect(const Vector2& direction, const Vector2& normal);
// Only shortens; vectors already within maxLength come back unchanged.
Vector2 ClampMagnitude(const Vector2& v, float maxLength);
// Unsigned angle in degrees, 0..180; 0 when either vector is (nearly) zero.
float Angle(const Vector2& from, const Vector2& to);
// Angle in degrees, positive when `to` is counter-clockwise of `from`.
float SignedAngle(const Vector2& from, const Vector2& to);
// velocity is both read and written, so the caller keeps one per followed value and passes it back
// on each step.
Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime,
                   float deltaTime, float maxSpeed = kInfinity);

} // namespace pf
