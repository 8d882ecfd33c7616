// Shapes and lays out a text with a font chain: HarfBuzz shapes each run of
// characters with the face that has them (FreeType metrics), and lines break at
// explicit line breaks and, with a width limit, at spaces, between CJK
// characters, or inside a word that cannot fit on a line by itself.
#pragma once

#include "platform/ui/Font.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace pf {

struct ShapedGlyph {
    std::uint16_t face = 0;    // index in the font's chain
    std::uint32_t glyph = 0;   // glyph id in that face (0 = missing)
    std::uint32_t cluster = 0; // index of the first code point it draws
    float x = 0;               // pen position within its line
    float xOffset = 0, yOffset = 0;
    float advance = 0;
};

struct TextLine {
    std::size_t firstGlyph = 0;
    std::size_t glyphCount = 0;
    float width = 0;    // without trailing spaces
    float ascent = 0;   // above the baseline
    float descent = 0;  // below it (positive)
    float height = 0;   // distance to the next line's top
    float baseline = 0; // from the layout's top, downwards
};

struct TextLayoutSettings {
    float fontSize = 14.f;
    float maxWidth = 0.f; // 0 or less: no wrapping
    float lineSpacing = 1.f;
};

struct TextLayout {
    std::vector<ShapedGlyph> glyphs;
    std::vector<TextLine> lines;
    float width = 0;  // widest line
    float height = 0; // sum of line heights
    int missingGlyphs = 0;
};

TextLayout LayoutText(const Font& font, std::string_view utf8, const TextLayoutSettings& settings);

} // namespace pf
