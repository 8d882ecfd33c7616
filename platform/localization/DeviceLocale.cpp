/*
 * Works out the device's language and region from environment variables, and maps two-letter
 * language codes to three-letter ones. ReadDeviceLocale takes the first variable with a value and
 * leaves the splitting to ParseCultureName. The variables are read through a passed-in function,
 * so a caller can supply values of its own.
 */
#include "platform/localization/DeviceLocale.h"

#include "platform/localization/CultureMatch.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace pf {

std::optional<std::string> SystemEnvironment(const char* name) {
    // The text belongs to the C runtime and may change later, so a copy is returned.
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

std::optional<DeviceLocale> ReadDeviceLocale(const EnvironmentLookup& env) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // Calling an empty std::function would throw, so a missing lookup counts as every variable
        // being unset.
        std::optional<std::string> value = env ? env(variable) : std::nullopt;
        if (!value || value->empty()) continue;
        const CultureName parsed = ParseCultureName(*value);
        // A value without a language ends the search: with LC_ALL=C, a LANG of "ko_KR" is not
        // consulted.
        if (parsed.language.empty()) return std::nullopt;
        DeviceLocale locale;
        locale.name = *value;
        locale.language = parsed.language;
        for (const std::string& tag : parsed.subtags) {
            // A region is two letters or three digits; a script (four letters) is skipped.
            const bool letters = tag.size() == 2;
            const bool digits = tag.size() == 3 && tag.find_first_not_of("0123456789") == std::string::npos;
            if (letters || digits) {
                // The first fitting tag wins: "zh_Hant_TW" gives "TW".
                locale.country = tag;
                break;
            }
        }
        return locale;
    }
    return std::nullopt;
}

// The comparison is case-sensitive and expects lower case, as ParseCultureName delivers it.
std::string Iso3LanguageOf(std::string_view language) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 44> kCodes{{
        {"af", "afr"}, {"ar", "ara"}, {"be", "bel"}, {"bg", "bul"}, {"ca", "cat"}, {"cs", "ces"},
        {"da", "dan"}, {"de", "deu"}, {"el", "ell"}, {"en", "eng"}, {"es", "spa"}, {"et", "est"},
        {"eu", "eus"}, {"fi", "fin"}, {"fo", "fao"}, {"fr", "fra"}, {"he", "heb"}, {"hi", "hin"},
        {"hr", "hrv"}, {"hu", "hun"}, {"id", "ind"}, {"is", "isl"}, {"it", "ita"}, {"ja", "jpn"},
        {"ko", "kor"}, {"lt", "lit"}, {"lv", "lav"}, {"ms", "msa"}, {"nb", "nob"}, {"nl", "nld"},
        {"no", "nor"}, {"pl", "pol"}, {"pt", "por"}, {"ro", "ron"}, {"ru", "rus"}, {"sk", "slk"},
        {"sl", "slv"}, {"sr", "srp"}, {"sv", "swe"}, {"th", "tha"}, {"tr", "tur"}, {"uk", "ukr"},
        {"vi", "vie"}, {"zh", "zho"},
    }};
    for (const auto& [two, three] : kCodes)
        if (two == language) return std::string(three);
    return {};
}

} // namespace pf
