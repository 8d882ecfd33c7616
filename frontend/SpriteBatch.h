// Collects textured, coloured triangles (interface images and texts, trails,
// lines, particles, text meshes) and draws them in as few calls as the
// texture and blend changes allow. The caller sets depth, culling and scissor
// state and flushes before changing it.
#pragma once

#include "frontend/FogState.h"
#include "frontend/GlProgram.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <array>
#include <memory>
#include <vector>

namespace fe {

enum class Blend { Alpha, Additive };

struct BatchVertex {
    float x, y, z;
    float u, v;
    float r, g, b, a;
};

class SpriteBatch {
public:
    SpriteBatch();
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    // Starts drawing with this view-projection and, for the 3D scene, its fog
    // (flushes what was pending).
    void Begin(const pf::Matrix4x4& viewProjection, const FogState& fog = {});
    // alphaOnly: the texture's red channel is coverage (glyph atlases).
    void SetTexture(GLuint texture, bool alphaOnly = false);
    void SetBlend(Blend blend);

    void Vertex(const pf::Vector3& p, const pf::Vector2& uv, const pf::Color& c);
    // Corners in order around the quad: drawn as (0, 1, 2) and (0, 2, 3).
    void Quad(const pf::Vector3 (&p)[4], const pf::Vector2 (&uv)[4], const pf::Color& c);
    void Quad(const pf::Vector3 (&p)[4], const pf::Vector2 (&uv)[4], const pf::Color (&c)[4]);
    void Flush();

    int DrawCalls() const { return m_DrawCalls; }
    void ResetStats() { m_DrawCalls = 0; }

private:
    // Programs by coverage texture and fog, built on first use.
    struct Variant {
        Variant(bool coverage, bool fog);
        GlProgram program;
        GLint viewProjection = -1;
        FogUniforms fogUniforms;
    };
    Variant& Program(bool coverage, bool fog);

    std::array<std::unique_ptr<Variant>, 4> m_Variants;
    pf::Matrix4x4 m_ViewProjection = pf::Matrix4x4::Identity();
    FogState m_Fog;
    GLuint m_Vao = 0;
    GLuint m_Vbo = 0;
    std::vector<BatchVertex> m_Vertices;
    GLuint m_Texture = 0;
    bool m_AlphaTexture = false;
    Blend m_Blend = Blend::Alpha;
    int m_DrawCalls = 0;
};

} // namespace fe
