/*
 * Maps tween progress to eased progress for the built-in curves. EaseValue is the way in: it
 * settles both ends itself and hands only values strictly between 0 and 1 to Curve, whose formulas
 * count on that range. Curve picks the formula and uses OutBounce for the three bounce shapes.
 * EaseName is a separate table lookup that follows the order of the enumeration.
 */
#include "platform/tween/Ease.h"

#include "platform/math/MathUtil.h"

#include <cmath>

namespace pf {
namespace {

constexpr float kBackOvershoot = 1.70158f;
// The in-out form squeezes each half into half the time and height, so it takes a larger overshoot
// than the one-way curves.
constexpr float kBackOvershootInOut = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticPeriodInOut = 0.45f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

// Four parabola pieces, each reaching 1 where it meets the next, since n is d squared. The later
// ones dip to 0.75, 0.9375 and 0.984375 at their middles. For t = 0.5 the second piece applies: t
// becomes -0.0455 and the result is 0.0156 + 0.75 = 0.7656.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Expects t inside (0, 1). In-out cases run the "in" shape in the first half and the "out" shape
// in the second, and both halves must give 0.5 at t = 0.5 or the motion jumps.
float Curve(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine:
        return std::sin(t * kHalfPi);
    case Ease::InOutSine:
        return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2.0f - t);
    case Ease::InOutQuad:
        // At t = 0.75 the second half gives -1 + 2.5 * 0.75 = 0.875, mirroring 0.125 at t = 0.25.
        return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        const float u = t - 1.0f;
        return u * u * u + 1.0f;
    }
    case Ease::InOutCubic: {
        if (t < 0.5f) return 4.0f * t * t * t;
        // Runs from -1 to 0 over the second half, so the odd power is negative and rises to 0: t =
        // 0.75 gives u = -0.5 and 0.9375.
        const float u = 2.0f * t - 2.0f;
        return 0.5f * u * u * u + 1.0f;
    }
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart: {
        const float u = t - 1.0f;
        return 1.0f - u * u * u * u;
    }
    case Ease::InOutQuart: {
        if (t < 0.5f) return 8.0f * t * t * t * t;
        // Here u runs from -0.5 to 0, not from -1, which is why the factor is 8: 8 * 0.5^4 = 0.5
        // at the midpoint.
        const float u = t - 1.0f;
        return 1.0f - 8.0f * u * u * u * u;
    }
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::OutQuint: {
        const float u = t - 1.0f;
        return u * u * u * u * u + 1.0f;
    }
    case Ease::InOutQuint: {
        if (t < 0.5f) return 16.0f * t * t * t * t * t;
        const float u = 2.0f * t - 2.0f;
        return 0.5f * u * u * u * u * u + 1.0f;
    }
    case Ease::InExpo:
        // Tends to 2^-10, about 0.001, as t nears 0, so the exact start comes from EaseValue and
        // not from this formula.
        return std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        if (t < 0.5f) return 0.5f * std::pow(2.0f, 20.0f * t - 10.0f);
        return 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
    case Ease::InCirc:
        // The root needs t * t <= 1; values outside the range would yield NaN.
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: {
        const float u = t - 1.0f;
        return std::sqrt(1.0f - u * u);
    }
    case Ease::InOutCirc: {
        if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
        const float u = 2.0f * t - 2.0f;
        return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
    }
    case Ease::InBack:
        // Negative until t reaches about 0.63, so the value first pulls back: t = 0.5 gives about
        // -0.088. Users of the result must accept values outside [0, 1].
        return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot) + 1.0f;
    }
    case Ease::InOutBack: {
        constexpr float s = kBackOvershootInOut;
        if (t < 0.5f) {
            const float u = 2.0f * t;
            return 0.5f * (u * u * ((s + 1.0f) * u - s));
        }
        const float u = 2.0f * t - 2.0f;
        return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
    }
    case Ease::InElastic: {
        constexpr float p = kElasticPeriod;
        const float u = t - 1.0f;
        // The p / 4 shift puts a sine trough at u = 0, so with the minus sign the curve arrives at
        // exactly 1 while earlier swings shrink by the power of two.
        return -(std::pow(2.0f, 10.0f * u) * std::sin((u - p / 4.0f) * kTwoPi / p));
    }
    case Ease::OutElastic: {
        constexpr float p = kElasticPeriod;
        return std::pow(2.0f, -10.0f * t) * std::sin((t - p / 4.0f) * kTwoPi / p) + 1.0f;
    }
    case Ease::InOutElastic: {
        constexpr float p = kElasticPeriodInOut;
        // Rescaled to -1..1 around the midpoint. At u = 0 the sine is -1 and both branches give
        // 0.5.
        const float u = 2.0f * t - 1.0f;
        if (u < 0.0f) return -0.5f * std::pow(2.0f, 10.0f * u) * std::sin((u - p / 4.0f) * kTwoPi / p);
        return 0.5f * std::pow(2.0f, -10.0f * u) * std::sin((u - p / 4.0f) * kTwoPi / p) + 1.0f;
    }
    case Ease::InBounce:
        // The "in" bounce is the "out" bounce reversed in time and height. InOutBounce joins
        // half-size copies of both: t = 0.25 gives 0.5 * (1 - 0.7656) = 0.117.
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        if (t < 0.5f) return 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t));
        return 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    }
    // Reached for values outside the enumeration, which then move linearly, in step with the name
    // EaseName gives them.
    return t;
}

} // namespace

float EaseValue(Ease ease, float t) {
    // The ends are pinned: several curves only approach them in float arithmetic.
    if (!(t > 0.0f)) return 0.0f;
    // Together with the test above, this pins NaN to 0 and keeps out-of-range progress away from
    // Curve.
    if (t >= 1.0f) return 1.0f;
    return Curve(ease, t);
}

std::string_view EaseName(Ease ease) {
    // Indexed by the enumerator's value, so a new Ease needs its name at the same position here. A
    // forgotten name compiles and leaves an empty entry at the end.
    static constexpr std::string_view kNames[kEaseCount] = {
        "Linear",    "InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
        "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
        "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
        "InOutCirc", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
        "InBounce",  "OutBounce",  "InOutBounce",
    };
    const int i = static_cast<int>(ease);
    return i >= 0 && i < kEaseCount ? kNames[i] : kNames[0];
}

} // namespace pf
