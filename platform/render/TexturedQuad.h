// The unit quad primitive with chosen texture coordinates at its corners.
// A picture placed by texture offset and tiling lands where its numbers say
// only when the quad's coordinates span what those numbers assume; the goal
// targets, for one, need 0..3.02 across the goal and 0..1 up.
//
// The quad lies in the xy plane from (-0.5, -0.5) to (0.5, 0.5) and faces -z;
// texture coordinates vary linearly between the two corners. The front end
// samples the main texture at uv * tiling + offset.
#pragma once

#include "platform/math/Vector2.h"
#include "platform/render/MeshRenderer.h"

namespace pf {

class TexturedQuad : public MeshRenderer {
public:
    TexturedQuad() { SetPrimitive(PrimitiveMesh::Quad); }

    // Coordinates at the left bottom (-0.5, -0.5) and right top (0.5, 0.5) corners.
    void SetTexCoords(const Vector2& leftBottom, const Vector2& rightTop) {
        m_LeftBottom = leftBottom;
        m_RightTop = rightTop;
    }
    const Vector2& TexCoordLeftBottom() const { return m_LeftBottom; }
    const Vector2& TexCoordRightTop() const { return m_RightTop; }

    // Texture coordinates at a point of the quad's own plane.
    Vector2 TexCoordAt(const Vector2& local) const;
    // The picture coordinate the main texture is sampled at there.
    Vector2 PictureCoordAt(const Vector2& local) const;

private:
    Vector2 m_LeftBottom{0.f, 0.f};
    Vector2 m_RightTop{1.f, 1.f};
};

} // namespace pf
