/*
 * Reads numbers out of label text and works out the values a count passes through. The parsers
 * answer bad input with nullopt, while the arithmetic stops at the int limits. The piece functions
 * return views into the caller's text, which must outlive them.
 */
#include "presentation/CountNumberText.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string>

namespace {

std::string_view Trim(std::string_view s) {
    auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

int ClampToInt(long long v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

} // namespace

std::optional<int> ParseCountNumber(std::string_view text) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // A digit must follow the sign, so "-", "- 5" and ",5" are refused.
    if (s.empty() || s.front() < '0' || s.front() > '9') return std::nullopt;
    long long value = 0;
    for (char c : s) {
        if (c == ',') continue; // a thousands separator
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // One past INT_MAX is let through because it is the magnitude of INT_MIN; the range check
        // at the end refuses it without a minus. Stopping here also keeps a long digit string from
        // overflowing the long long.
        if (value > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT_MAX || value < INT_MIN) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<float> ParseCountReal(std::string_view text) {
    std::string_view s = Trim(text);
    // std::from_chars does not accept a leading plus.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    float value = 0.f;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The end test refuses trailing text such as "12%", and the finite test refuses "inf" and
    // "nan".
    if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string_view PercentNumberPiece(std::string_view text) {
    return text.substr(0, text.find('%'));
}

std::optional<std::string_view> PlusNumberPiece(std::string_view text) {
    const std::size_t plus = text.find('+');
    if (plus == std::string_view::npos) return std::nullopt;
    std::string_view rest = text.substr(plus + 1);
    return rest.substr(0, rest.find('+'));
}

int CountStepValue(int from, int to, float e, bool rounded) {
    if (e == 0.f) return from;
    if (e == 1.f) return to;
    // A double holds an int exactly. From 0 to 5 at e = 0.5 this is 2.5, giving 2 truncated or 3
    // rounded.
    const double v = static_cast<double>(from) + (static_cast<double>(to) - static_cast<double>(from)) * e;
    if (!std::isfinite(v)) return to;
    const double whole = rounded ? std::round(v) : std::trunc(v);
    // An e outside 0..1 can carry the value past the int range, where the cast would be undefined.
    if (whole >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (whole <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(whole);
}

int SaturatingAdd(int from, int add) {
    // Widened before adding, since int overflow is undefined.
    return ClampToInt(static_cast<long long>(from) + add);
}
