/*
 * Maps a point on the quad to texture coordinates, then through the material's tiling and offset.
 */
#include "platform/render/TexturedQuad.h"

namespace pf {

Vector2 TexturedQuad::TexCoordAt(const Vector2& local) const {
    // Shifts -0.5..0.5 to 0..1. Nothing clamps, so points outside the quad extrapolate.
    const float tx = local.x + 0.5f;
    const float ty = local.y + 0.5f;
    return {m_LeftBottom.x + (m_RightTop.x - m_LeftBottom.x) * tx,
            m_LeftBottom.y + (m_RightTop.y - m_LeftBottom.y) * ty};
}

Vector2 TexturedQuad::PictureCoordAt(const Vector2& local) const {
    const Vector2 uv = TexCoordAt(local);
    const MaterialPtr m = SharedMaterial();
    // No material acts as tiling 1 and offset 0.
    if (!m) return uv;
    const Vector2 tiling = m->MainTextureScale();
    const Vector2 offset = m->MainTextureOffset();
    return {uv.x * tiling.x + offset.x, uv.y * tiling.y + offset.y};
}

} // namespace pf
