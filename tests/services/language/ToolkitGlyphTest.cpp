// Every text of every language, shaped and measured by the interface toolkit
// with the font chain the game draws with, finds a glyph for every character.
#include "platform/localization/LocalizationTable.h"
#include "platform/localization/TableLocalizationStore.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextShaper.h"
#include "services/language/PellimorLanguageManager.h"

#include <gtest/gtest.h>

// Lays out each text under its language's CJK region and adds up the missing glyphs. A language
// fails once, with the total and the first text at fault, instead of once per text.
TEST(ToolkitGlyphs, EveryLanguageLinesUpWithNoMissingGlyph) {
    const pf::LocalizationTable table =
        pf::LocalizationTable::FromFile(pf::SourceAssetsDirectory() + "/" + pf::kLocalizationTableAsset);
    ASSERT_EQ(table.Languages().size(), 14u);
    pf::Font& font = pf::FontLibrary::Default();
    // Without a font face the results below would say nothing about the texts, so the test stops
    // with a hint on setup.
    ASSERT_GT(font.FaceCount(), 0u) << "no interface font installed (scripts/setup.sh installs them)";
    // The region is global state of the font library, so it is noted here and put back at the end
    // for tests that run later.
    const std::string regionBefore = pf::FontLibrary::CjkRegion();
    for (std::size_t lang = 0; lang < table.Languages().size(); ++lang) {
        const auto type = PellimorLanguageManager::GetLang2ISOTOEContryType(table.Languages()[lang]);
        // Chinese, Japanese and Korean share code points for Han characters, so the region must
        // match the language before its texts are laid out.
        ASSERT_TRUE(pf::FontLibrary::SetCjkRegion(PellimorLanguageManager::CjkRegionFor(type)));
        int missing = 0;
        std::string firstBad;
        for (const std::string& key : table.Keys()) {
            const std::string* cell = table.Find(key, lang);
            // An empty text has no width and would fail the width check below; KeyCoverage reports
            // empty texts.
            if (!cell || cell->empty()) continue;
            const std::string& text = *cell;
            const pf::TextLayout layout = pf::LayoutText(font, text, {24.f, 0.f, 1.f});
            if (layout.missingGlyphs > 0 && firstBad.empty()) firstBad = text;
            missing += layout.missingGlyphs;
            EXPECT_GT(layout.width, 0.f) << text;
        }
        EXPECT_EQ(missing, 0) << table.Languages()[lang] << ": first text with a missing glyph: " << firstBad;
    }
    pf::FontLibrary::SetCjkRegion(regionBefore);
}

// Both strings have four characters, so a measure that just counted characters would give equal
// widths. The difference has to come from the glyphs.
TEST(ToolkitGlyphs, KoreanAndEnglishOfTheSameLengthMeasureDifferently) {
    pf::Font& font = pf::FontLibrary::Default();
    const float korean = pf::LayoutText(font, "골드부족", {24.f, 0.f, 1.f}).width;
    const float english = pf::LayoutText(font, "gold", {24.f, 0.f, 1.f}).width;
    EXPECT_GT(korean, english);
}
