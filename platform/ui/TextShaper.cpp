/*
 * Turns UTF-8 text into positioned glyphs and lines, using HarfBuzz for shaping and FreeType for
 * metrics. LayoutText splits the text at line ends, and LayoutParagraph cuts each piece into runs
 * of one face, shapes them, groups the glyphs into clusters and chooses the breaks. EmitLine then
 * appends each line to the layout, whose running height places the next one. Cluster numbers index
 * the whole decoded text throughout, which lets the break rules look up characters from glyphs.
 */
#include "platform/ui/TextShaper.h"

#include "platform/text/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <memory>

namespace pf {
namespace {

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000 || c == 0x200B || c == 0x00A0 ||
           (c >= 0x2000 && c <= 0x200A);
}

bool IsMark(char32_t c) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
        return true;
    default:
        // The joiners U+200C and U+200D are format characters by category, but they too must stay
        // with the character before them.
        return c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F);
    }
}

// Characters that show nothing, so a font without them does not add to the missing glyph count.
bool IsInvisible(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x200B || c == 0xFEFF;
}

// Characters between which a line may break without a space.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// Punctuation that must not start a line.
bool IsNoBreakBefore(char32_t c) {
    static constexpr char32_t kList[] = {
        U'、', U'。', U'，', U'．', U'）', U'」', U'』', U'】', U'〉', U'》', U'！', U'？', U'：', U'；',
        U'ー', U')',  U']',  U'}',  U'!',  U'?',  U',',  U'.',  U':',  U';',  U'ぁ', U'ぃ', U'ぅ', U'ぇ',
        U'ぉ', U'っ', U'ゃ', U'ゅ', U'ょ', U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ', U'ュ', U'ョ'};
    return std::find(std::begin(kList), std::end(kList), c) != std::end(kList);
}

// The smallest piece a line break can separate. A ligature, or a letter with its marks, is one
// unit when the shaper gives it one cluster.
struct Unit {
    std::size_t firstGlyph = 0;
    std::size_t glyphCount = 0;
    // An index into the decoded text, not the character itself.
    std::uint32_t cp = 0; // first code point of the cluster
    float advance = 0;
};

struct BufferDeleter {
    void operator()(hb_buffer_t* b) const { hb_buffer_destroy(b); }
};

// One buffer serves all runs and stays owned here. Callers must clear it before use and must not
// shape on two threads at once.
hb_buffer_t* SharedBuffer() {
    static std::unique_ptr<hb_buffer_t, BufferDeleter> buffer(hb_buffer_create());
    return buffer.get();
}

void ShapeRun(const Font& font, int face, float size, const std::u32string& text, std::size_t pStart,
              std::size_t pEnd, std::size_t runStart, std::size_t runEnd, std::vector<ShapedGlyph>& out) {
    hb_font_t* hb = font.ShapingFont(static_cast<std::size_t>(face), size);
    if (!hb) return;
    hb_buffer_t* buf = SharedBuffer();
    hb_buffer_clear_contents(buf);
    // The whole paragraph is passed with the run as a section of it, so that joining scripts see
    // the neighbouring letters across a change of face.
    hb_buffer_add_utf32(buf, reinterpret_cast<const std::uint32_t*>(text.data() + pStart),
                        static_cast<int>(pEnd - pStart), static_cast<unsigned>(runStart - pStart),
                        static_cast<int>(runEnd - runStart));
    hb_buffer_guess_segment_properties(buf);
    hb_shape(hb, buf, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);
    for (unsigned i = 0; i < count; ++i) {
        ShapedGlyph g;
        g.face = static_cast<std::uint16_t>(face);
        g.glyph = info[i].codepoint;
        // HarfBuzz counts clusters from the paragraph's start; adding pStart makes them indexes
        // into the whole text.
        g.cluster = static_cast<std::uint32_t>(info[i].cluster + pStart);
        // Positions are in 64ths: 640 is an advance of 10.
        g.advance = static_cast<float>(pos[i].x_advance) / 64.f;
        g.xOffset = static_cast<float>(pos[i].x_offset) / 64.f;
        g.yOffset = static_cast<float>(pos[i].y_offset) / 64.f;
        out.push_back(g);
    }
}

struct FaceMetrics {
    float ascent = 0, descent = 0, height = 0;
};

FaceMetrics MetricsOf(const Font& font, std::size_t face, float size) {
    if (!font.ShapingFont(face, size)) return {};
    const FT_FaceRec_* ft = font.NativeFace(face);
    const auto& m = ft->size->metrics;
    // FreeType gives the descender as negative below the baseline; the sign is turned to make it a
    // depth.
    return {static_cast<float>(m.ascender) / 64.f, static_cast<float>(-m.descender) / 64.f,
            static_cast<float>(m.height) / 64.f};
}

void EmitLine(const Font& font, const TextLayoutSettings& s, const std::u32string& text,
              const std::vector<ShapedGlyph>& glyphs, const std::vector<Unit>& units, std::size_t from,
              std::size_t to, TextLayout& layout) {
    TextLine line;
    line.firstGlyph = layout.glyphs.size();
    float pen = 0, width = 0;
    std::vector<std::uint16_t> faces;
    for (std::size_t u = from; u < to; ++u) {
        for (std::size_t g = 0; g < units[u].glyphCount; ++g) {
            ShapedGlyph glyph = glyphs[units[u].firstGlyph + g];
            glyph.x = pen;
            pen += glyph.advance;
            layout.glyphs.push_back(glyph);
            if (std::find(faces.begin(), faces.end(), glyph.face) == faces.end()) faces.push_back(glyph.face);
        }
        // Width stops at the last cluster that is not a space, so trailing spaces do not disturb
        // alignment. Advances of 10, 10 and a space of 5 give 20.
        if (!IsSpace(text[units[u].cp])) width = pen;
    }
    line.glyphCount = layout.glyphs.size() - line.firstGlyph;
    line.width = width;
    // An empty line has no glyphs to measure, so the first face gives it a height.
    if (faces.empty()) faces.push_back(0);
    float maxHeight = 0;
    for (std::uint16_t f : faces) {
        const FaceMetrics m = MetricsOf(font, f, s.fontSize);
        line.ascent = std::max(line.ascent, m.ascent);
        line.descent = std::max(line.descent, m.descent);
        maxHeight = std::max(maxHeight, m.height);
    }
    line.height = maxHeight * s.lineSpacing;
    // The tallest ascent in the line sets its baseline. With an ascent of 12 and a height of 20,
    // the first two baselines lie at 12 and 32.
    line.baseline = layout.height + line.ascent;
    layout.height += line.height;
    layout.width = std::max(layout.width, line.width);
    layout.lines.push_back(line);
}

void LayoutParagraph(const Font& font, const TextLayoutSettings& s, const std::u32string& text,
                     std::size_t start, std::size_t end, TextLayout& layout) {
    // Runs of one face; spaces and marks stay with the face before them.
    std::vector<ShapedGlyph> glyphs;
    int runFace = -1;
    std::size_t runStart = start;
    for (std::size_t i = start; i < end; ++i) {
        const char32_t c = text[i];
        int face = -1;
        if (runFace >= 0 && (IsSpace(c) || IsMark(c)) &&
            (IsMark(c) || font.HasGlyph(static_cast<std::size_t>(runFace), c)))
            face = runFace;
        if (face < 0) face = font.FaceFor(c);
        // No face has the character: it stays in the current run, or starts with face 0, and is
        // shaped there anyway.
        if (face < 0) {
            face = runFace >= 0 ? runFace : 0;
            if (!IsInvisible(c)) ++layout.missingGlyphs;
        }
        if (face != runFace) {
            if (runFace >= 0) ShapeRun(font, runFace, s.fontSize, text, start, end, runStart, i, glyphs);
            runFace = face;
            runStart = i;
        }
    }
    if (runFace >= 0) ShapeRun(font, runFace, s.fontSize, text, start, end, runStart, end, glyphs);

    // Clusters in logical order.
    std::stable_sort(glyphs.begin(), glyphs.end(),
                     [](const ShapedGlyph& a, const ShapedGlyph& b) { return a.cluster < b.cluster; });
    std::vector<Unit> units;
    for (std::size_t g = 0; g < glyphs.size(); ++g) {
        // Neighbouring glyphs of one cluster join one unit, which the sort above makes possible
        // for right-to-left runs too.
        if (units.empty() || units.back().cp != glyphs[g].cluster)
            units.push_back({g, 0, glyphs[g].cluster, 0});
        ++units.back().glyphCount;
        units.back().advance += glyphs[g].advance;
    }

    auto breakBefore = [&](std::size_t u) {
        const char32_t prev = text[units[u].cp - 1]; // u > 0, so the cluster starts after `start`
        const char32_t cur = text[units[u].cp];
        // Tested first, so it wins over the rule that lets a line break beside any CJK character.
        if (IsMark(cur) || IsNoBreakBefore(cur)) return false;
        return IsSpace(prev) || IsCjk(prev) || IsCjk(cur);
    };

    std::size_t lineStart = 0;
    float width = 0;
    // Zero means no break found yet, as a usable break lies after lineStart.
    std::size_t lastBreak = 0;
    for (std::size_t u = 0; u < units.size(); ++u) {
        if (u > lineStart && breakBefore(u)) lastBreak = u;
        const bool space = IsSpace(text[units[u].cp]);
        // Spaces never cause a wrap; they hang past the edge. Requiring u > lineStart gives every
        // line at least one unit, even one wider than the limit.
        if (s.maxWidth > 0 && u > lineStart && !space && width + units[u].advance > s.maxWidth) {
            // Without a break the line is cut right before this unit, inside the word. In "abc
            // defg" with advances of 10 and a limit of 50, e would reach 60, so the cut falls back
            // to d.
            const std::size_t cut = lastBreak > lineStart ? lastBreak : u;
            EmitLine(font, s, text, glyphs, units, lineStart, cut, layout);
            lineStart = cut;
            width = 0;
            lastBreak = 0;
            // The units between the cut and u move to the new line, so their width and breaks are
            // worked out again; in the example d brings 10.
            for (std::size_t k = lineStart; k < u; ++k) {
                width += units[k].advance;
                if (k > lineStart && breakBefore(k)) lastBreak = k;
            }
            if (u > lineStart && breakBefore(u)) lastBreak = u;
        }
        width += units[u].advance;
    }
    // Also runs for an empty paragraph, which is how a blank line gets its height.
    EmitLine(font, s, text, glyphs, units, lineStart, units.size(), layout);
}

} // namespace

TextLayout LayoutText(const Font& font, std::string_view utf8, const TextLayoutSettings& settings) {
    TextLayout layout;
    // Written as a negation so that a NaN size is refused as well. The result then has no lines
    // and no height.
    if (utf8.empty() || font.FaceCount() == 0 || !(settings.fontSize > 0)) return layout;
    const std::u32string text = DecodeUtf8(utf8);
    std::size_t start = 0;
    // Runs one past the end to lay out the last paragraph. A text ending in a line feed therefore
    // gets an empty last line.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != U'\n' && text[i] != U'\r') continue;
        LayoutParagraph(font, settings, text, start, i, layout);
        // A carriage return followed by a line feed counts as one line end, not two.
        if (i + 1 < text.size() && text[i] == U'\r' && text[i + 1] == U'\n') ++i;
        start = i + 1;
    }
    return layout;
}

} // namespace pf
