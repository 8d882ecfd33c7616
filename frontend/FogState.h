// The scene's fog as the shaders take it, and the GLSL that applies it. Linear
// fog runs from the start distance (none) to the end distance (full). The
// exponential falloffs reach 99 % at the end distance, which fixes their
// density, since the scene describes fog by its distances only.
#pragma once

#include "frontend/Gl.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace pf {
class Engine;
}

namespace fe {

struct FogState {
    int mode = 0; // 0 none, 1 linear, 2 exponential, 3 exponential squared
    pf::Color color;
    float start = 0.f, end = 300.f, density = 0.f;
    pf::Vector3 eye;
};

// The engine's fog seen from an eye; no fog when the scene has none.
FogState FogOf(const pf::Engine& engine, const pf::Vector3& eye);

// Uniform locations of the fog in one program.
struct FogUniforms {
    GLint mode = -1, color = -1, params = -1, eye = -1;
    void Find(GLuint program);
    // Sets them on the program in use; `additive` fades to black instead of the fog's colour.
    void Set(const FogState& fog, bool additive) const;
};

// GLSL: uniforms and `vec3 ApplyFog(vec3 colour, vec3 worldPosition)`.
extern const char* const kFogGlsl;

} // namespace fe
