/*
 * Splits culture names into a language and subtags of uniform case, and picks the code in a list
 * that fits a culture best. MatchCulture tries the raw strings first, then puts both sides through
 * ParseCultureName, so that letter case and the kind of separator no longer matter.
 */
#include "platform/localization/CultureMatch.h"

#include <algorithm>

namespace pf {
namespace {

// ASCII only, so the result does not depend on the process's C locale.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

CultureName ParseCultureName(std::string_view text) {
    CultureName name;
    const std::size_t cut = text.find_first_of(".@");
    if (cut != std::string_view::npos) text = text.substr(0, cut);

    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == '-' || c == '_') {
            parts.push_back(part);
            part.clear();
        } else if (IsAsciiAlnum(c)) {
            part.push_back(c);
        } else {
            return {}; // not a culture name at all
        }
    }
    // The last part has no separator after it. Empty input also arrives here, as one empty part,
    // and is turned away below.
    parts.push_back(part);
    if (parts.empty() || parts[0].empty()) return {};

    std::transform(parts[0].begin(), parts[0].end(), parts[0].begin(), Lower);
    if (parts[0] == "c" || parts[0] == "posix") return {};
    name.language = parts[0];
    for (std::size_t i = 1; i < parts.size(); ++i) {
        // Doubled or trailing separators leave empty parts, which are dropped: "pt--BR" reads as
        // "pt-BR".
        if (parts[i].empty()) continue;
        std::transform(parts[i].begin(), parts[i].end(), parts[i].begin(), Upper);
        name.subtags.push_back(parts[i]);
    }
    return name;
}

std::optional<std::size_t> MatchCulture(std::string_view culture, std::span<const std::string> codes) {
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == culture) return i;

    const CultureName wanted = ParseCultureName(culture);
    if (wanted.language.empty()) return std::nullopt;

    std::optional<std::size_t> firstOfLanguage;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const CultureName have = ParseCultureName(codes[i]);
        if (have.language != wanted.language) continue;
        // Kept as the fallback: "zh_TW" against "zh-CN", "zh-CHS" shares no subtag and gives index
        // 0, while "pt_BR" against "pt-PT", "pt-BR" gives 1.
        if (!firstOfLanguage) firstOfLanguage = i;
        for (const std::string& tag : wanted.subtags)
            if (std::find(have.subtags.begin(), have.subtags.end(), tag) != have.subtags.end()) return i;
    }
    return firstOfLanguage;
}

} // namespace pf
