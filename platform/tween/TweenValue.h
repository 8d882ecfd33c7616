// How each tweenable value type mixes, adds and steps, with exact ends: mixing
// at 0 gives the start and at 1 the end bit for bit.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace pf {

// Which components of a vector tween are written (x = 1, y = 2, z = 4).
enum class TweenAxis { X = 1, Y = 2, Z = 4 };
inline constexpr unsigned kAllAxes = 7;

template <class T> struct TweenValueOps;

template <> struct TweenValueOps<float> {
    static float Mix(float a, float b, float e) {
        if (e == 1.0f) return b;
        if (e == 0.0f) return a;
        return a + (b - a) * e;
    }
    static float Add(float a, float b) { return a + b; }
    // Start of loop k of an incremental tween from a to b.
    static float Step(float a, float b, int k) { return k == 0 ? a : (k == 1 ? b : a + (b - a) * k); }
};

template <> struct TweenValueOps<int> {
    static int Mix(int a, int b, float e) {
        if (e == 1.0f) return b;
        if (e == 0.0f) return a;
        return RoundToInt(static_cast<float>(a) + static_cast<float>(b - a) * e);
    }
    static int Add(int a, int b) { return a + b; }
    static int Step(int a, int b, int k) { return a + (b - a) * k; }
};

template <> struct TweenValueOps<Vector2> {
    static Vector2 Mix(const Vector2& a, const Vector2& b, float e) {
        using F = TweenValueOps<float>;
        return {F::Mix(a.x, b.x, e), F::Mix(a.y, b.y, e)};
    }
    static Vector2 Add(const Vector2& a, const Vector2& b) { return a + b; }
    static Vector2 Step(const Vector2& a, const Vector2& b, int k) {
        using F = TweenValueOps<float>;
        return {F::Step(a.x, b.x, k), F::Step(a.y, b.y, k)};
    }
};

template <> struct TweenValueOps<Vector3> {
    static Vector3 Mix(const Vector3& a, const Vector3& b, float e) {
        using F = TweenValueOps<float>;
        return {F::Mix(a.x, b.x, e), F::Mix(a.y, b.y, e), F::Mix(a.z, b.z, e)};
    }
    static Vector3 Add(const Vector3& a, const Vector3& b) { return a + b; }
    static Vector3 Step(const Vector3& a, const Vector3& b, int k) {
        using F = TweenValueOps<float>;
        return {F::Step(a.x, b.x, k), F::Step(a.y, b.y, k), F::Step(a.z, b.z, k)};
    }
};

template <> struct TweenValueOps<Color> {
    static Color Mix(const Color& a, const Color& b, float e) {
        using F = TweenValueOps<float>;
        return {F::Mix(a.r, b.r, e), F::Mix(a.g, b.g, e), F::Mix(a.b, b.b, e), F::Mix(a.a, b.a, e)};
    }
    static Color Add(const Color& a, const Color& b) { return a + b; }
    static Color Step(const Color& a, const Color& b, int k) {
        using F = TweenValueOps<float>;
        return {F::Step(a.r, b.r, k), F::Step(a.g, b.g, k), F::Step(a.b, b.b, k), F::Step(a.a, b.a, k)};
    }
};

// Rotations: relative means a further turn by the given rotation (applied
// after the start, about the local axes); incremental loops repeat the turn.
template <> struct TweenValueOps<Quaternion> {
    static Quaternion Mix(const Quaternion& a, const Quaternion& b, float e) {
        if (e == 1.0f) return b;
        if (e == 0.0f) return a;
        return SlerpUnclamped(a, b, e);
    }
    static Quaternion Add(const Quaternion& a, const Quaternion& b) { return Normalize(a * b); }
    static Quaternion Step(const Quaternion& a, const Quaternion& b, int k) {
        if (k == 0) return a;
        if (k == 1) return b;
        const Quaternion turn = Inverse(a) * b;
        Quaternion q = a;
        for (int i = 0; i < k; ++i)
            q = Normalize(q * turn);
        return q;
    }
};

// The components of `values` selected by `mask`, the rest from `base`.
template <class T> T MergeAxes(const T& base, const T& values, unsigned mask) {
    return values;
}
inline Vector2 MergeAxes(const Vector2& base, const Vector2& values, unsigned mask) {
    return {(mask & 1u) ? values.x : base.x, (mask & 2u) ? values.y : base.y};
}
inline Vector3 MergeAxes(const Vector3& base, const Vector3& values, unsigned mask) {
    return {(mask & 1u) ? values.x : base.x, (mask & 2u) ? values.y : base.y,
            (mask & 4u) ? values.z : base.z};
}

} // namespace pf
