/*
 * Checks how the device's language and country are read from environment variables, and how
 * two-letter language codes become three-letter ones. The variables come from a lookup function,
 * so the real environment plays no part.
 */
#include "platform/localization/DeviceLocale.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The returned function keeps its own copy of the map, so it outlives the argument. An absent name
// gives nullopt, which differs from a variable set to empty text.
pf::EnvironmentLookup Env(std::map<std::string, std::string> vars) {
    return [vars](const char* name) -> std::optional<std::string> {
        auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

} // namespace

TEST(DeviceLocale, FirstSetVariableDecides) {
    struct Case {
        std::map<std::string, std::string> vars;
        const char* language; // "" = no locale
        const char* country;
    };
    // LC_ALL comes before LC_MESSAGES, and that before LANG. In zh_Hant_TW the script part is
    // passed over and TW is the country.
    const Case cases[] = {
        {{{"LANG", "ko_KR.UTF-8"}}, "ko", "KR"},
        {{{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, "ja", "JP"},
        {{{"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, "fr", "FR"},
        {{{"LC_ALL", ""}, {"LANG", "th_TH.UTF-8"}}, "th", "TH"}, // an empty variable is unset
        {{{"LC_ALL", "C"}, {"LANG", "th_TH.UTF-8"}}, "", ""},    // "C" wins and names no culture
        {{{"LANG", "POSIX"}}, "", ""},
        {{{"LANG", "es_419"}}, "es", "419"},
        {{{"LANG", "zh_Hant_TW"}}, "zh", "TW"},
        {{{"LANG", "vi"}}, "vi", ""},
        {{}, "", ""},
    };
    for (const Case& c : cases) {
        const std::optional<pf::DeviceLocale> locale = pf::ReadDeviceLocale(Env(c.vars));
        if (*c.language == '\0') {
            EXPECT_FALSE(locale.has_value());
            continue;
        }
        ASSERT_TRUE(locale.has_value());
        EXPECT_EQ(locale->language, c.language);
        EXPECT_EQ(locale->country, c.country);
    }
}

TEST(DeviceLocale, ThreeLetterLanguageCodes) {
    EXPECT_EQ(pf::Iso3LanguageOf("ko"), "kor");
    EXPECT_EQ(pf::Iso3LanguageOf("pt"), "por");
    EXPECT_EQ(pf::Iso3LanguageOf("id"), "ind");
    // An unknown code gives empty text.
    EXPECT_EQ(pf::Iso3LanguageOf("xx"), "");
}
