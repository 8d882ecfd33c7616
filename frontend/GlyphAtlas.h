// Glyph pictures for drawing shaped text: each glyph of a face of an
// interface font is rasterized with FreeType at a pixel size on first use
// and packed into coverage textures. The faces are opened from the same files
// the toolkit measures with (the font's face list), as separate FreeType
// faces, so drawing never changes the sizes the shaper has set.
#pragma once

#include "frontend/Gl.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace pf {
class Font;
}

namespace fe {

struct GlyphImage {
    GLuint texture = 0; // 0: nothing to draw (a space, or a glyph that failed)
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    // In pixels of the size it was rasterized at: the picture's left edge from
    // the pen, its top edge above the baseline, its size.
    float left = 0, top = 0, width = 0, height = 0;
};

// The pixel size glyphs are drawn at for a wanted size: exact up to 32 pixels,
// then on steps about 6 % apart, so a text that grows or shrinks in a tween
// reuses a few sizes instead of filling the atlas with one per frame.
int RasterSize(float pixels);

class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kMaxPages = 8;
    static constexpr int kMaxPixelSize = 256;

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Glyph `glyph` of face `face` of the font at `pixelSize` (clamped to 1..kMaxPixelSize).
    const GlyphImage& Get(const pf::Font& font, std::size_t face, std::uint32_t glyph, int pixelSize);
    // Call between frames: once every page is full, starts over.
    void BeginFrame();
    std::size_t GlyphCount() const { return m_Glyphs.size(); }
    std::size_t PageCount() const { return m_Pages.size(); }

private:
    struct Page {
        GLuint texture = 0;
        int x = 0, y = 0, rowHeight = 0; // shelf packing
    };
    FT_FaceRec_* Face(const pf::Font& font, std::size_t face);
    GlyphImage Rasterize(FT_FaceRec_* face, std::uint32_t glyph, int pixelSize);
    bool Place(int w, int h, std::size_t& page, int& x, int& y);
    void Clear();

    FT_LibraryRec_* m_Library = nullptr;
    std::map<std::pair<std::string, int>, FT_FaceRec_*> m_Faces; // by file and face index
    std::map<std::tuple<FT_FaceRec_*, std::uint32_t, int>, GlyphImage> m_Glyphs;
    std::map<FT_FaceRec_*, int> m_FaceSizes;
    std::vector<Page> m_Pages;
    bool m_Full = false;
};

} // namespace fe
