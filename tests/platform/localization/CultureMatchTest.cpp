/*
 * Checks how a culture name from the device is matched to one of the language codes a store
 * offers. The name is split into a language and subtags, and the match yields an index into the
 * code list or nothing.
 */
#include "platform/localization/CultureMatch.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The order matters: zh_TW fits neither Chinese region and gets zh-CN because that code stands
// before zh-CHS.
const std::vector<std::string> kCodes = {"en",    "ko",    "ja",    "zh-CN", "zh-CHS", "fr", "de-DE",
                                         "ru-RU", "th-TH", "vi-VN", "it-IT", "pt-PT",  "es", "id-ID"};

std::string Matched(const char* culture) {
    const std::optional<std::size_t> i = pf::MatchCulture(culture, kCodes);
    return i ? kCodes[*i] : std::string("(none)");
}

} // namespace

TEST(CultureMatch, FindsTheStoreCodeForDeviceCultures) {
    struct Case {
        const char* culture;
        const char* expected;
    };
    // Letter case, "_" or "-", and whatever follows "." or "@" make no difference. A region that
    // isn't offered falls back to the language, so pt_BR finds pt-PT.
    const Case cases[] = {
        // exact codes
        {"ko", "ko"},
        {"zh-CHS", "zh-CHS"},
        {"pt-PT", "pt-PT"},
        // language only
        {"ru", "ru-RU"},
        {"de", "de-DE"},
        {"TH", "th-TH"},
        // language and region, in the environment's spelling
        {"ko_KR.UTF-8", "ko"},
        {"pt_BR", "pt-PT"},
        {"pt-BR", "pt-PT"},
        {"en_US.utf8", "en"},
        {"fr_CA.UTF-8@euro", "fr"},
        {"es-MX", "es"},
        {"zh_CN.GB2312", "zh-CN"},
        {"zh-chs", "zh-CHS"},
        {"zh_TW", "zh-CN"}, // no region of ours: the first Chinese code
        {"vi_VN", "vi-VN"},
        {"id_ID.UTF-8", "id-ID"},
        // nothing of ours
        {"nl_NL.UTF-8", "(none)"},
        {"C", "(none)"},
        {"POSIX", "(none)"},
        {"C.UTF-8", "(none)"},
        {"", "(none)"},
        {"../ko", "(none)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Matched(c.culture), c.expected) << c.culture;
}

TEST(CultureMatch, ParsesEnvironmentSpellings) {
    const pf::CultureName name = pf::ParseCultureName("sr_Latn-rs.UTF-8@latin");
    // Both separators split the name, subtags come out in upper case, and the encoding and the "@"
    // part are dropped.
    EXPECT_EQ(name.language, "sr");
    EXPECT_EQ(name.subtags, (std::vector<std::string>{"LATN", "RS"}));
    EXPECT_TRUE(pf::ParseCultureName("C").language.empty());
}
