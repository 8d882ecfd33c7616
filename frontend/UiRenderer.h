// Draws the retained interface over the 3D scene: every graphic of every
// active canvas in the UI system's draw order, images with their sprites,
// tints and fills, texts glyph by glyph from the shaped layout the toolkit
// measured, each clipped by the rect masks above it.
#pragma once

#include "frontend/GlyphAtlas.h"
#include "frontend/ImageGeometry.h"
#include "frontend/SpriteBatch.h"
#include "frontend/TextureCache.h"

#include <optional>

namespace pf {
class Engine;
class Graphic;
class Image;
class Text;
} // namespace pf

namespace fe {

class UiRenderer {
public:
    UiRenderer(TextureCache& textures, SpriteBatch& batch, GlyphAtlas& glyphs);

    // Draws into the bound framebuffer of the given size in pixels.
    void Draw(pf::Engine& engine, int width, int height);
    int LastGraphicCount() const { return m_Graphics; }

private:
    struct Clip {
        int x, y, w, h;
        bool operator==(const Clip&) const = default;
    };
    std::optional<Clip> ClipOf(const pf::Graphic& graphic, int width, int height) const;
    void DrawImage(pf::Engine& engine, const pf::Image& image);
    void DrawText(const pf::Text& text);

    TextureCache& m_Textures;
    SpriteBatch& m_Batch;
    GlyphAtlas& m_Glyphs;
    std::vector<UiVertex> m_Vertices;
    int m_Graphics = 0;
};

} // namespace fe
