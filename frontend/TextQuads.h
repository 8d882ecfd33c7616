// Turns a shaped text layout into glyph quads in a sprite batch. Layout units
// are the font size's pixels; `toWorld` maps layout space (x right, y up,
// origin where the caller puts it) into the batch's space.
#pragma once

#include "frontend/GlyphAtlas.h"
#include "frontend/SpriteBatch.h"
#include "platform/ui/TextShaper.h"

#include <vector>

namespace fe {

struct TextPlacement {
    const pf::Font* font = nullptr;
    float fontSize = 14.f; // the size the layout was shaped at
    int rasterSize = 14;   // pixel size the glyphs are drawn at
    pf::Matrix4x4 toWorld = pf::Matrix4x4::Identity();
    std::vector<pf::Vector2> lineOrigins; // pen start and baseline of each line, layout space
    pf::Color color = pf::Color::White();
};

// Returns the number of glyph quads added.
int AddTextQuads(SpriteBatch& batch, GlyphAtlas& atlas, const pf::TextLayout& layout,
                 const TextPlacement& place);

} // namespace fe
