// Linear RGBA colour with float channels (normally 0..1) and its byte form.
#pragma once

#include "platform/math/MathUtil.h"

#include <cstdint>
#include <string_view>

namespace pf {

// Declared early because Color returns it by value while Color32 in turn needs the complete Color.
struct Color32;

// Four independent float channels, opaque black by default. Arithmetic never clamps, so values may
// leave 0..1 until ToColor32 brings them back.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // Not the pure (1, 1, 0), so an equality test against that fails.
    static constexpr Color Yellow() { return {1.0f, 0.92f, 0.016f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // "#RRGGBB" or "#RRGGBBAA" (hex digits in either case). Anything else logs a
    // warning and gives fallback.
    static Color FromHex(std::string_view text, Color fallback = White());
    // The same without logging: false (and out untouched) for bad text.
    static bool TryParseHex(std::string_view text, Color& out);

    // Defined below, once Color32 is a complete type.
    Color32 ToColor32() const;
};

// 8-bit channels; conversion from Color clamps to 0..1 and rounds.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    // Dividing by 255 rather than 256 makes byte 255 exactly 1.0; 128 becomes about 0.502.
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

inline Color32 Color::ToColor32() const {
    // Clamping comes before the cast, so 1.5 gives 255 instead of wrapping. lround takes halves
    // away from zero: 0.5 * 255 = 127.5 becomes 128.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
    return {byte(r), byte(g), byte(b), byte(a)};
}

// Alpha is added as well: two opaque colours sum to alpha 2.
constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
// Scales alpha along with the colour, so halving an opaque colour also makes it half transparent.
constexpr Color operator*(const Color& c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
constexpr Color operator*(float s, const Color& c) {
    return c * s;
}
// There is no check for s == 0, which gives infinite or NaN channels.
constexpr Color operator/(const Color& c, float s) {
    return {c.r / s, c.g / s, c.b / s, c.a / s};
}
// Exact float comparison, so colours that differ by rounding alone are unequal.
constexpr bool operator==(const Color& x, const Color& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
constexpr bool operator!=(const Color& x, const Color& y) {
    return !(x == y);
}
constexpr bool operator==(const Color32& x, const Color32& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
constexpr bool operator!=(const Color32& x, const Color32& y) {
    return !(x == y);
}

// A t outside 0..1 extrapolates: from 0 to 1 with t = 1.5 gives 1.5.
inline Color LerpUnclamped(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}
inline Color Lerp(const Color& x, const Color& y, float t) {
    return LerpUnclamped(x, y, Clamp01(t));
}

} // namespace pf
