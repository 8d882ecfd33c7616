/*
 * Converts between numbers or flags and the text that JSON values store. Parsing trims blanks,
 * handles a leading plus sign and then requires std::from_chars to consume the whole rest.
 * Formatting goes through std::to_chars with a fixed number of significant digits. The byte form
 * of the tree compares formatted text with the original, so a change to the output here also
 * changes which values it stores as numbers.
 */
#include "platform/format/JsonNumbers.h"

#include <charconv>
#include <limits>

namespace pf {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Folds the letters A to Z and compares other bytes exactly, so the result does not depend on the
// locale.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

template <typename T> std::optional<T> ParseInteger(std::string_view text) {
    text = TrimBlanks(text);
    // std::from_chars accepts a minus sign but no plus, so the plus is removed first. The second
    // check is needed because "+-5" would otherwise parse as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // Both tests are needed: ec reports overflow or a missing number, while end catches trailing
    // characters, as in "12a", where the parse stops after 12.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <typename T> std::optional<T> ParseReal(std::string_view text) {
    text = TrimBlanks(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    T value{};
    auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Large or very small values switch to an exponent, written with a capital E. With 7 digits the
// float nearest 123456789 gives "1.234568E+08"; as a double with 15 digits the same number stays
// "123456789".
template <typename T> std::string FormatReal(T value, int digits) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    if (ec != std::errc()) return "0";
    std::string text(buffer, end);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

} // namespace

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string FormatInt(std::int64_t value) {
    // The longest int64 text, the minimum value, has 20 characters, so the conversion cannot run
    // out of room.
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

std::string FormatSingle(float value) {
    return FormatReal(value, 7);
}
std::string FormatDouble(double value) {
    return FormatReal(value, 15);
}
const char* FormatFlag(bool value) {
    return value ? "true" : "false";
}

std::optional<std::int32_t> TryParseInt(std::string_view text) {
    return ParseInteger<std::int32_t>(text);
}
std::optional<std::int64_t> TryParseInt64(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}
std::optional<float> TryParseSingle(std::string_view text) {
    return ParseReal<float>(text);
}
std::optional<double> TryParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

// Blanks are not trimmed and numbers are not interpreted, so " false" and "0" both read as true.
bool ReadFlagText(std::string_view text) {
    if (EqualsNoCase(text, "true")) return true;
    if (EqualsNoCase(text, "false")) return false;
    return !text.empty();
}

} // namespace pf
