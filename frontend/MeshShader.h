// The program meshes are drawn with, in variants: with or without a texture
// and with or without fog, so a surface pays only for what it shows (a
// software rasterizer spends most of a frame in the fragment shader).
// Lighting is per vertex: one sun and an ambient term, on both faces.
#pragma once

#include "frontend/FogState.h"
#include "frontend/GlProgram.h"

#include <array>
#include <memory>

namespace fe {

struct MeshShader {
    MeshShader(bool textured, bool fog);

    GlProgram program;
    FogUniforms fogUniforms;
    GLint mvp, model, normal, color, uvTransform, lit, lightDir, ambient, sun;
};

// The variants, built on first use.
class MeshShaders {
public:
    MeshShader& Get(bool textured, bool fog);

private:
    std::array<std::unique_ptr<MeshShader>, 4> m_Variants;
};

} // namespace fe
