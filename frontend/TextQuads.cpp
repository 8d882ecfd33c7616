/*
 * Walks the layout line by line, fetches each glyph's image from the atlas, scales it from raster
 * pixels to layout units and hands the batch one tinted quad. Blend mode and flushing stay with
 * the caller.
 */
#include "frontend/TextQuads.h"

namespace fe {

int AddTextQuads(SpriteBatch& batch, GlyphAtlas& atlas, const pf::TextLayout& layout,
                 const TextPlacement& place) {
    if (!place.font || place.rasterSize <= 0) return 0;
    // With fontSize 14 and rasterSize 28, k is 0.5, so an image 20 pixels wide covers 10 layout
    // units.
    const float k = place.fontSize / static_cast<float>(place.rasterSize); // layout units per raster pixel
    int quads = 0;
    for (std::size_t li = 0; li < layout.lines.size() && li < place.lineOrigins.size(); ++li) {
        const pf::TextLine& line = layout.lines[li];
        const pf::Vector2 origin = place.lineOrigins[li];
        for (std::size_t gi = line.firstGlyph;
             gi < line.firstGlyph + line.glyphCount && gi < layout.glyphs.size(); ++gi) {
            const pf::ShapedGlyph& g = layout.glyphs[gi];
            const GlyphImage& img = atlas.Get(*place.font, g.face, g.glyph, place.rasterSize);
            // A glyph without a texture adds no quad and is left out of the count.
            if (img.texture == 0) continue;
            const float x0 = origin.x + g.x + g.xOffset + img.left * k;
            const float y1 = origin.y + g.yOffset + img.top * k;
            const float x1 = x0 + img.width * k;
            const float y0 = y1 - img.height * k;
            const pf::Vector3 p[4] = {
                place.toWorld.MultiplyPoint3x4({x0, y0, 0.f}), place.toWorld.MultiplyPoint3x4({x0, y1, 0.f}),
                place.toWorld.MultiplyPoint3x4({x1, y1, 0.f}), place.toWorld.MultiplyPoint3x4({x1, y0, 0.f})};
            // Corners run bottom-left, top-left, top-right, bottom-right, matching p; v0 belongs
            // to the top edge.
            const pf::Vector2 uv[4] = {
                {img.u0, img.v1}, {img.u0, img.v0}, {img.u1, img.v0}, {img.u1, img.v1}};
            batch.SetTexture(img.texture, true);
            batch.Quad(p, uv, place.color);
            ++quads;
        }
    }
    return quads;
}

} // namespace fe
