/*
 * Builds the mesh shader in up to four variants, with or without texture and fog, from one pair of
 * GLSL sources. Header puts the defines in front that switch the optional parts on, and MeshShader
 * looks up the uniform locations once. MeshShaders compiles a variant when it is first asked for
 * and keeps it.
 */
#include "frontend/MeshShader.h"

#include <string>

namespace fe {
namespace {

// Light is worked out per vertex for both sides of the surface, using -d for the back; the
// fragment shader picks one by gl_FrontFacing.
const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uMvp;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform; // scale in xy, offset in zw
uniform int uLit;
uniform vec3 uLightDir; // towards the sun
uniform vec3 uAmbient;
uniform vec3 uSun;
out vec3 vLightFront;
out vec3 vLightBack;
out vec2 vUv;
#ifdef FOG
out vec3 vWorld;
#endif
void main() {
    vec3 n = normalize(uNormalMatrix * aNormal);
    float d = dot(n, uLightDir);
    vLightFront = uLit == 1 ? uAmbient + uSun * max(d, 0.0) : vec3(1.0);
    vLightBack = uLit == 1 ? uAmbient + uSun * max(-d, 0.0) : vec3(1.0);
#ifdef FOG
    vWorld = (uModel * vec4(aPosition, 1.0)).xyz;
#endif
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

const char* kFragment = R"(
in vec3 vLightFront;
in vec3 vLightBack;
in vec2 vUv;
#ifdef FOG
in vec3 vWorld;
#endif
uniform sampler2D uTexture;
uniform vec4 uColor;
out vec4 oColor;
void main() {
#ifdef TEXTURED
    vec4 c = texture(uTexture, vUv) * uColor;
#else
    vec4 c = uColor;
#endif
    c.rgb *= gl_FrontFacing ? vLightFront : vLightBack;
#ifdef FOG
    c.rgb = ApplyFog(c.rgb, vWorld);
#endif
    oColor = c;
}
)";

std::string Header(bool textured, bool fog) {
    // GLSL wants the version line before anything else, so the sources themselves carry none.
    std::string h = "#version 330 core\n";
    if (textured) h += "#define TEXTURED 1\n";
    if (fog) h += "#define FOG 1\n";
    return h;
}

} // namespace

MeshShader::MeshShader(bool textured, bool fog)
    : program(std::string("mesh") + (textured ? "+texture" : "") + (fog ? "+fog" : ""),
              (Header(textured, fog) + kVertex).c_str(),
              (Header(textured, fog) + (fog ? kFogGlsl : "") + kFragment).c_str()) {
    mvp = program.Uniform("uMvp");
    // Only the fog code uses uModel, so without fog this is usually -1, and writes to it are
    // ignored.
    model = program.Uniform("uModel");
    normal = program.Uniform("uNormalMatrix");
    color = program.Uniform("uColor");
    uvTransform = program.Uniform("uUvTransform");
    lit = program.Uniform("uLit");
    lightDir = program.Uniform("uLightDir");
    ambient = program.Uniform("uAmbient");
    sun = program.Uniform("uSun");
    fogUniforms.Find(program.Id());
}

MeshShader& MeshShaders::Get(bool textured, bool fog) {
    // Bit 0 stands for texture and bit 1 for fog, so both together use slot 3.
    std::unique_ptr<MeshShader>& slot = m_Variants[(textured ? 1u : 0u) | (fog ? 2u : 0u)];
    if (!slot) slot = std::make_unique<MeshShader>(textured, fog);
    return *slot;
}

} // namespace fe
