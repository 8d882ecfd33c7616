// Every text of every language in the shipped table must be drawable with the
// installed fonts (fonts-noto-core, fonts-noto-cjk, fonts-dejavu-core), using
// the font chain each language is shown with.
#include "platform/text/GlyphCoverage.h"

#include "LogCapture.h"
#include "platform/localization/TableLocalizationStore.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// A collection file holds several faces, so the file name alone doesn't say which one is meant.
struct FaceRef {
    const char* file;
    const char* family; // nullptr: the file's first face
};

constexpr FaceRef kLatin{"NotoSans-Regular.ttf", nullptr};
constexpr FaceRef kThai{"NotoSansThai-Regular.ttf", nullptr};
constexpr FaceRef kLastResort{"DejaVuSans.ttf", nullptr};

// The chain for a language code: the script's own face first, then Latin.
std::vector<FaceRef> ChainFor(const std::string& code) {
    // These four languages share one file and differ in the family name alone. A wrong name here
    // would pick another region's face or none.
    static const std::map<std::string, FaceRef> kCjk = {
        {"ko", {"NotoSansCJK-Regular.ttc", "Noto Sans CJK KR"}},
        {"ja", {"NotoSansCJK-Regular.ttc", "Noto Sans CJK JP"}},
        {"zh-CN", {"NotoSansCJK-Regular.ttc", "Noto Sans CJK SC"}},
        {"zh-CHS", {"NotoSansCJK-Regular.ttc", "Noto Sans CJK TC"}},
    };
    if (auto it = kCjk.find(code); it != kCjk.end()) return {it->second, kLatin, kLastResort};
    if (code == "th-TH") return {kThai, kLatin, kLastResort};
    // Other codes end up here, Russian and Vietnamese among them, so the Latin face has to cover
    // Cyrillic and stacked accents too.
    return {kLatin, kLastResort};
}

// Pads to at least four digits, so 'A' gives U+0041. Even eight digits with the prefix and the
// final zero need 11 of the 16 bytes.
std::string Hex(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

// Finds the file, then the face inside it, then opens it. The first step that fails describes
// itself in problem and returns false; on success problem is left alone.
bool AddFace(pf::GlyphCoverage& coverage, const FaceRef& ref, std::string& problem) {
    const std::optional<std::string> path = pf::FindFontFile(ref.file);
    if (!path) {
        problem = std::string("font file ") + ref.file + " is not installed (scripts/setup.sh installs it)";
        return false;
    }
    int index = 0;
    if (ref.family) {
        const std::optional<int> found = pf::FindFaceIndex(*path, ref.family);
        if (!found) {
            problem = *path + " has no face " + ref.family;
            return false;
        }
        index = *found;
    }
    if (!coverage.AddFont(*path, index)) {
        problem = *path + " cannot be opened";
        return false;
    }
    return true;
}

} // namespace

TEST(GlyphCoverage, EveryLanguageColumnIsDrawable) {
    const pf::LocalizationTable table =
        pf::LocalizationTable::FromFile(pf::SourceAssetsDirectory() + "/" + pf::kLocalizationTableAsset);
    // Stops the test if the table failed to load; with no languages the loop below would pass
    // without checking anything.
    ASSERT_EQ(table.Languages().size(), 14u);

    for (std::size_t lang = 0; lang < table.Languages().size(); ++lang) {
        const std::string& code = table.Languages()[lang];
        // Each language starts with an empty set of fonts, so a face loaded for another language
        // can't hide a gap in this one.
        pf::GlyphCoverage coverage;
        for (const FaceRef& ref : ChainFor(code)) {
            std::string problem;
            ASSERT_TRUE(AddFace(coverage, ref, problem)) << problem;
        }
        for (const std::string& key : table.Keys()) {
            const std::string* text = table.Find(key, lang);
            // An empty cell would still give a pointer to empty text. Null means the table doesn't
            // know its own key, and the next step dereferences the pointer.
            ASSERT_NE(text, nullptr);
            std::string missing;
            // Gathers the missing characters of one text first, so that a failure names them
            // together in a single message.
            for (char32_t c : coverage.MissingGlyphs(*text))
                missing += Hex(c) + " ";
            EXPECT_TRUE(missing.empty()) << code << " \"" << key << "\": no glyph for " << missing;
        }
    }
}

TEST(GlyphCoverage, ALatinFaceAloneMissesHangulAndThai) {
    pf::GlyphCoverage coverage;
    std::string problem;
    ASSERT_TRUE(AddFace(coverage, kLatin, problem)) << problem;
    EXPECT_EQ(coverage.FaceName(0), "Noto Sans Regular");
    EXPECT_TRUE(coverage.MissingGlyphs("Tiếng Việt, Русский\n").empty());
    // The second 한 isn't listed again: each missing character appears once, in the order of its
    // first use.
    EXPECT_EQ(coverage.MissingGlyphs("A한국한ไ"), (std::vector<char32_t>{U'한', U'국', U'ไ'}));
}

TEST(GlyphCoverage, MissingFontIsReportedNotFatal) {
    LogCapture log;
    pf::GlyphCoverage coverage;
    EXPECT_FALSE(coverage.AddFont("/nonexistent/font.ttf"));
    // A font that can't be opened leaves no entry behind, so face indexes count opened fonts only.
    EXPECT_EQ(coverage.FaceCount(), 0u);
    EXPECT_FALSE(pf::FindFontFile("no-such-font.ttf").has_value());
    EXPECT_TRUE(log.Contains("cannot be opened"));
}
