/*
 * Turns glyphs into pictures inside shared textures and remembers where each one lies. Get looks a
 * glyph up by face, glyph index and pixel size; on a miss Rasterize renders it with FreeType,
 * Place finds room on a page and the pixels are uploaded there. When no page has room left, m_Full
 * is set and BeginFrame empties the atlas before the next frame. The opened faces survive that
 * reset. Everything that touches pages needs the GL context to be current.
 */
#include "frontend/GlyphAtlas.h"

#include "platform/log/EngineLog.h"
#include "platform/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <vector>

namespace fe {
namespace {

constexpr int kPadding = 1; // keeps neighbours out of the linear filter

} // namespace

// Above 32 pixels the size snaps to 32 times a power of 1.0625. For 100 pixels the logarithm gives
// 18.8 steps, rounded to 19, and 32 * 1.0625^19 is about 101.
int RasterSize(float pixels) {
    // Written as a negated test so that NaN also ends up as size 1.
    if (!(pixels > 1.f)) return 1;
    if (pixels <= 32.f) return static_cast<int>(std::lround(pixels));
    constexpr float kStep = 1.0625f;
    const float steps = std::round(std::log(pixels / 32.f) / std::log(kStep));
    const int size = static_cast<int>(std::lround(32.f * std::pow(kStep, steps)));
    return std::min(size, GlyphAtlas::kMaxPixelSize);
}

GlyphAtlas::GlyphAtlas() {
    if (FT_Init_FreeType(&m_Library) != 0) {
        pf::EngineLog::Error("front end: FreeType does not start; texts are not drawn");
        m_Library = nullptr;
    }
}

GlyphAtlas::~GlyphAtlas() {
    Clear();
    // Faces go before the library, since FT_Done_FreeType releases the faces still open and they
    // must not be released again. A null entry is a face that did not open.
    for (auto& [key, face] : m_Faces)
        if (face) FT_Done_Face(face);
    if (m_Library) FT_Done_FreeType(m_Library);
}

// Ends the life of each reference Get has handed out from the cache and of the texture names in
// them, which is why a full atlas waits for BeginFrame instead of being cleared in the middle of a
// frame.
void GlyphAtlas::Clear() {
    for (Page& p : m_Pages)
        glDeleteTextures(1, &p.texture);
    m_Pages.clear();
    m_Glyphs.clear();
    m_Full = false;
}

void GlyphAtlas::BeginFrame() {
    if (m_Full) Clear();
}

FT_FaceRec_* GlyphAtlas::Face(const pf::Font& font, std::size_t index) {
    if (!m_Library || index >= font.FaceCount()) return nullptr;
    const pf::FontFaceInfo& info = font.FaceInfo(index);
    const auto key = std::make_pair(info.path, info.faceIndex);
    auto it = m_Faces.find(key);
    if (it != m_Faces.end()) return it->second;
    FT_Face face = nullptr;
    if (FT_New_Face(m_Library, info.path.c_str(), info.faceIndex, &face) != 0) {
        pf::EngineLog::Warning("front end: cannot open font face " + info.path);
        face = nullptr;
    }
    // A failure is stored as null too, so a bad file is tried and logged once and not for each
    // glyph.
    m_Faces[key] = face;
    return face;
}

// Fills pages shelf by shelf: glyphs go left to right, and a shelf is as high as its tallest glyph
// plus padding. Only the last page is tried; gaps left on earlier ones stay empty.
bool GlyphAtlas::Place(int w, int h, std::size_t& page, int& x, int& y) {
    // Too large for even an empty page. m_Full stays untouched here, because a reset would not
    // help.
    if (w + kPadding > kPageSize || h + kPadding > kPageSize) return false;
    // The first round tries the current page and adds a fresh one if the glyph does not fit; the
    // second round places it on the fresh page.
    for (std::size_t attempt = 0; attempt < 2; ++attempt) {
        if (!m_Pages.empty()) {
            Page& p = m_Pages.back();
            // With x at 1000, a glyph 30 wide needs 1031 of 1024 pixels, so it starts the next
            // shelf at x = 0.
            if (p.x + w + kPadding > kPageSize) { // next shelf
                p.x = 0;
                p.y += p.rowHeight;
                p.rowHeight = 0;
            }
            if (p.y + h + kPadding <= kPageSize) {
                page = m_Pages.size() - 1;
                x = p.x;
                y = p.y;
                p.x += w + kPadding;
                p.rowHeight = std::max(p.rowHeight, h + kPadding);
                return true;
            }
        }
        if (m_Pages.size() >= static_cast<std::size_t>(kMaxPages)) {
            m_Full = true; // starts over at the next frame; this glyph waits until then
            return false;
        }
        Page fresh;
        glGenTextures(1, &fresh.texture);
        glBindTexture(GL_TEXTURE_2D, fresh.texture);
        // Starts the page at zero coverage, so the padding between glyphs filters as transparent.
        std::vector<std::uint8_t> zero(static_cast<std::size_t>(kPageSize) * kPageSize, 0);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kPageSize, kPageSize, 0, GL_RED, GL_UNSIGNED_BYTE, zero.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        m_Pages.push_back(fresh);
    }
    return false;
}

GlyphImage GlyphAtlas::Rasterize(FT_FaceRec_* face, std::uint32_t glyph, int pixelSize) {
    GlyphImage out;
    // A face seen for the first time gets the entry 0, which no valid pixel size equals, so its
    // size is set before its first glyph loads.
    int& current = m_FaceSizes[face];
    if (current != pixelSize) {
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return out;
        current = pixelSize;
    }
    if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT) != 0) return out;
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return out;
    const FT_Bitmap& bm = face->glyph->bitmap;
    const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
    out.left = static_cast<float>(face->glyph->bitmap_left);
    out.top = static_cast<float>(face->glyph->bitmap_top);
    out.width = static_cast<float>(w);
    out.height = static_cast<float>(h);
    // The metrics are already filled in at this point. Get relies on that: a width above 0 with
    // texture 0 tells a glyph that found no place from an empty one such as a space.
    if (w == 0 || h == 0 || bm.pixel_mode != FT_PIXEL_MODE_GRAY) return out;
    std::size_t page = 0;
    int x = 0, y = 0;
    if (!Place(w, h, page, x, y)) return out;
    // Bitmap rows run top down; the page keeps them so, and v runs the same way.
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // FreeType's rows can be longer than the glyph is wide (pitch), so they are copied into
    // tightly packed ones.
    for (int r = 0; r < h; ++r)
        std::copy_n(bm.buffer + static_cast<std::ptrdiff_t>(r) * bm.pitch, w,
                    rows.data() + static_cast<std::size_t>(r) * w);
    glBindTexture(GL_TEXTURE_2D, m_Pages[page].texture);
    // With GL's default alignment of 4, rows 5 bytes wide would be read 8 bytes apart and the
    // glyph would come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RED, GL_UNSIGNED_BYTE, rows.data());
    const auto size = static_cast<float>(kPageSize);
    out.texture = m_Pages[page].texture;
    out.u0 = static_cast<float>(x) / size;
    out.u1 = static_cast<float>(x + w) / size;
    out.v0 = static_cast<float>(y) / size; // top edge
    out.v1 = static_cast<float>(y + h) / size;
    return out;
}

// The reference points into a std::map, so it stays valid while other glyphs are added, until the
// atlas is cleared. Glyph 0, the font's missing-glyph entry, gives the shared blank picture.
const GlyphImage& GlyphAtlas::Get(const pf::Font& font, std::size_t faceIndex, std::uint32_t glyph,
                                  int pixelSize) {
    static const GlyphImage kNone;
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    FT_FaceRec_* face = Face(font, faceIndex);
    if (!face || glyph == 0) return kNone;
    const auto key = std::make_tuple(face, glyph, pixelSize);
    auto it = m_Glyphs.find(key);
    if (it != m_Glyphs.end()) return it->second;
    GlyphImage image = Rasterize(face, glyph, pixelSize);
    if (image.texture == 0 && image.width > 0 && m_Full) return kNone; // not cached: retried after the reset
    return m_Glyphs.emplace(key, image).first->second;
}

} // namespace fe
