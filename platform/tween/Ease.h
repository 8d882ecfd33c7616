// Easing curves for tweens: the standard in / out / in-out families plus a
// caller-supplied curve. Every curve gives exactly 0 at t = 0 and exactly 1 at
// t = 1, so a tween lands on its end values without drift.
#pragma once

#include <functional>
#include <string_view>

namespace pf {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// A custom curve: progress in [0, 1] to eased progress (may overshoot).
using EaseCurve = std::function<float(float)>;

// Eased progress; t is clamped to [0, 1] and the ends are exact.
float EaseValue(Ease ease, float t);

// "OutQuad" and so on; "Linear" for values outside the enumeration.
std::string_view EaseName(Ease ease);

} // namespace pf
