// Text conversions of the JSON tree's values: every value is stored as text, and
// typed reads and writes go through these rules. They never depend on the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pf {

std::string FormatInt(std::int64_t value);
std::string FormatSingle(float value);  // general format, at most 7 significant digits
std::string FormatDouble(double value); // general format, at most 15 significant digits
const char* FormatFlag(bool value);

// Strict parses: optional surrounding blanks and sign, nothing else; nullopt on
// anything that is not a number of the type (overflow included).
std::optional<std::int32_t> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseSingle(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

// The value read rules: a text that does not parse reads as 0.
inline std::int32_t ReadIntText(std::string_view text) {
    return TryParseInt(text).value_or(0);
}
inline float ReadSingleText(std::string_view text) {
    return TryParseSingle(text).value_or(0.0f);
}
inline double ReadDoubleText(std::string_view text) {
    return TryParseDouble(text).value_or(0.0);
}
// "true"/"false" in any case; any other non-empty text is true, the empty text false.
bool ReadFlagText(std::string_view text);

std::string_view TrimBlanks(std::string_view text);

} // namespace pf
