/*
 * Measures text with the default font library, partly through LayoutText and partly through a Text
 * component on a canvas. The outcome depends on the fonts of the machine, so the checks are mostly
 * orderings and ratios instead of fixed widths, and the fixture skips the tests when there is no
 * font at all.
 */
#include "UiTestScene.h"

#include "platform/ui/Font.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextShaper.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Goes straight to the layout function without canvas or component, so the result depends only on
// the text, the font and the size.
float Width(const std::string& s, float size = 20.f) {
    pf::TextLayoutSettings set;
    set.fontSize = size;
    return pf::LayoutText(pf::FontLibrary::Default(), s, set).width;
}

class TextMeasure : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running. Without a face there would be no
        // glyphs to measure and the checks would fail for a reason that lies outside the code.
        if (pf::FontLibrary::Default().FaceCount() == 0) GTEST_SKIP() << "no interface fonts installed";
    }
};

TEST_F(TextMeasure, PreferredWidthGrowsWithTheText) {
    pf::Engine engine;
    auto& canvas = uitest::MakeCanvas(engine, {720, 1280});
    auto& o = uitest::MakeRect(engine, "Label", canvas, {}, {400, 50});
    auto& text = o.Add<pf::Text>();
    text.SetFontSize(20);
    float last = 0;
    // Each text extends the one before, so every step must add width. Starting from 0 also demands
    // that the first letter has some.
    for (const char* s : {"G", "Go", "Goa", "Goal", "Goal!"}) {
        text.SetText(s);
        EXPECT_GT(text.PreferredWidth(), last) << s;
        last = text.PreferredWidth();
    }
    text.SetFontSize(40);
    // last still holds the width of the longest text at size 20. Twice the size should double it,
    // with 2 px left for rounding.
    EXPECT_NEAR(text.PreferredWidth(), 2 * last, 2.f);
}

TEST_F(TextMeasure, WidthsComeFromTheGlyphsNotFromTheCharacterCount) {
    // Same number of characters, different glyphs.
    EXPECT_GT(Width("안녕하세요"), Width("Hello") * 1.3f);
    // Both have four letters; a width taken from the character count would make them equal.
    EXPECT_GT(Width("WWWW"), Width("iiii") * 2.f);
    // Shaping applies the font's kerning between A and V.
    EXPECT_LT(Width("AV"), Width("A") + Width("V"));
    // A Thai vowel mark sits on its consonant and adds no width.
    EXPECT_NEAR(Width("กิ"), Width("ก"), 0.01f);
}

TEST_F(TextMeasure, EveryInterfaceLanguageHasItsGlyphs) {
    const pf::Font& font = pf::FontLibrary::Default();
    for (const char* s : {"English", "한국어", "日本語", "中文(简体)", "中文(繁體)", "Français", "Deutsch",
                          "Русский", "ไทย", "Tiếng Việt", "Italiano", "Português", "Español",
                          "Bahasa Indonesia", "ゲームスタート", "게임시작"}) {
        pf::TextLayoutSettings set;
        const pf::TextLayout layout = pf::LayoutText(font, s, set);
        // Checked in two ways: by the layout's own count and glyph by glyph below, where index 0
        // is the font's mark for a missing character.
        EXPECT_EQ(layout.missingGlyphs, 0) << s;
        for (const pf::ShapedGlyph& g : layout.glyphs)
            EXPECT_NE(g.glyph, 0u) << s;
    }
    // Thai and Korean are drawn by their own faces of the chain.
    const auto faceOf = [&](const char* s) {
        // Uses at(0), so a text that yields no glyph throws instead of reading past the end.
        return pf::LayoutText(font, s, pf::TextLayoutSettings{}).glyphs.at(0).face;
    };
    EXPECT_NE(faceOf("ไ"), faceOf("E"));
    EXPECT_NE(faceOf("한"), faceOf("E"));
    EXPECT_NE(faceOf("한"), faceOf("ไ"));
}

TEST_F(TextMeasure, PreferredHeightWrapsAtTheRectangleWidth) {
    pf::Engine engine;
    auto& canvas = uitest::MakeCanvas(engine, {720, 1280});
    // 2000 is wide enough to keep the whole message on one line, which gives the height of a
    // single line to compare with.
    auto& o = uitest::MakeRect(engine, "Message", canvas, {}, {2000, 50});
    auto& text = o.Add<pf::Text>();
    text.SetFontSize(20);
    text.SetText("You do not have enough gold for this stage");
    const float oneLine = text.PreferredHeight();
    EXPECT_GT(oneLine, 20.f);
    EXPECT_EQ(text.Layout().lines.size(), 1u);

    // Only the rectangle changes, not the text, so the layout has to notice the new width by
    // itself.
    uitest::Rect(o).SetSizeDelta({150, 50});
    EXPECT_GE(text.Layout().lines.size(), 3u);
    // The height must grow by the same amount for each line, whatever the font's line height is.
    EXPECT_NEAR(text.PreferredHeight(), oneLine * text.Layout().lines.size(), 0.5f);
    for (const pf::TextLine& line : text.Layout().lines)
        EXPECT_LE(line.width, 150.f);
    // The preferred width ignores wrapping.
    EXPECT_GT(text.PreferredWidth(), 150.f);

    // Korean wraps at its spaces, Japanese between any two characters.
    text.SetText("돈이 부족합니다 상점으로 이동하시겠습니까");
    EXPECT_GE(text.Layout().lines.size(), 2u);
    text.SetText("ゴールドが足りませんショップへ移動しますか");
    // This text has no spaces, so it can reach three lines only by breaking between characters.
    EXPECT_GE(text.Layout().lines.size(), 3u);
    for (const pf::TextLine& line : text.Layout().lines)
        EXPECT_LE(line.width, 150.f);

    text.SetText("one\ntwo");
    uitest::Rect(o).SetSizeDelta({2000, 50});
    // The rectangle is wide again, so the second line can only come from the line break in the
    // text.
    EXPECT_EQ(text.Layout().lines.size(), 2u);
}

TEST_F(TextMeasure, BrokenBytesAndEmptyTextsMeasureSafely) {
    EXPECT_EQ(Width(""), 0.f);
    // The bytes FF and FE never occur in UTF-8. They must show up as something with a width rather
    // than vanish or end the text. The literal is split because c and d are hex digits and would
    // otherwise be read as part of the escape.
    EXPECT_GT(Width(std::string("ab\xff\xfe"
                                "cd")),
              Width("abcd"));
    pf::TextLayoutSettings set;
    // A size of 0 has to give a width of exactly 0, not an invalid number from scaling.
    set.fontSize = 0;
    EXPECT_EQ(pf::LayoutText(pf::FontLibrary::Default(), "abc", set).width, 0.f);
}

} // namespace
