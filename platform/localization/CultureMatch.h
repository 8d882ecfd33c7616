// Matching a device culture ("ko_KR.UTF-8", "pt-BR", "zh_CN") against the
// language codes a localization store holds ("ko", "pt-PT", "zh-CN", "zh-CHS").
// A device rarely names exactly one of the store's codes, so the language part
// decides first and the region only picks among codes of the same language.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

struct CultureName {
    std::string language;             // lower case, "" when there is none
    std::vector<std::string> subtags; // upper case: region, script, ...
};

// Splits at '-' or '_' after dropping an encoding (".UTF-8") and a modifier
// ("@euro"). "C" and "POSIX" name no culture and give an empty language.
CultureName ParseCultureName(std::string_view text);

// Index of the matching code: an exact match first; otherwise among the codes
// of the same language the first that shares a subtag with the culture, else
// the first of that language. Nothing when no code has the language.
std::optional<std::size_t> MatchCulture(std::string_view culture, std::span<const std::string> codes);

} // namespace pf
