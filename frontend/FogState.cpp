/*
 * Turns the engine's fog settings into plain numbers and hands them to a shader. FogOf builds the
 * state for one eye position, Find looks up the uniforms that kFogGlsl declares in a linked
 * program, and Set writes the state to them. The mode numbers must agree between FogOf and the
 * GLSL.
 */
#include "frontend/FogState.h"

#include "platform/core/Engine.h"
#include "platform/render/Fog.h"

#include <algorithm>
#include <cmath>

namespace fe {
namespace {

// Share of a surface's own colour left at the end distance.
constexpr float kLeftAtEnd = 0.01f;

} // namespace

const char* const kFogGlsl = R"(
uniform int uFogMode;
uniform vec4 uFogColor;
uniform vec3 uFogParams; // start, end, density
uniform vec3 uEye;
vec3 ApplyFog(vec3 colour, vec3 worldPosition) {
    if (uFogMode == 0) return colour;
    float d = length(worldPosition - uEye);
    float f = 1.0;
    if (uFogMode == 1) f = (uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 1e-4);
    else if (uFogMode == 2) f = exp(-uFogParams.z * d);
    else { float x = uFogParams.z * d; f = exp(-x * x); }
    return mix(uFogColor.rgb, colour, clamp(f, 0.0, 1.0));
}
)";

FogState FogOf(const pf::Engine& engine, const pf::Vector3& eye) {
    FogState s;
    s.eye = eye;
    const pf::Fog* fog = engine.FindModule<pf::Fog>();
    if (!fog || !fog->enabled) return s;
    s.color = fog->color;
    s.start = fog->startDistance;
    // Kept above zero because both densities divide by it.
    s.end = std::max(fog->endDistance, 1e-3f);
    switch (fog->mode) {
    case pf::FogMode::Linear:
        s.mode = 1;
        break;
    case pf::FogMode::Exponential:
        s.mode = 2;
        // Solves exp(-density * end) = 0.01: ln 100 is about 4.605, so an end of 300 gives about
        // 0.01535.
        s.density = -std::log(kLeftAtEnd) / s.end;
        break;
    case pf::FogMode::ExponentialSquared:
        s.mode = 3;
        // The exponent is squared here, hence the root: about 2.146 / 300, or 0.00715.
        s.density = std::sqrt(-std::log(kLeftAtEnd)) / s.end;
        break;
    }
    return s;
}

void FogUniforms::Find(GLuint program) {
    // A name the program does not use gives -1, which the glUniform calls in Set ignore.
    mode = glGetUniformLocation(program, "uFogMode");
    color = glGetUniformLocation(program, "uFogColor");
    params = glGetUniformLocation(program, "uFogParams");
    eye = glGetUniformLocation(program, "uEye");
}

void FogUniforms::Set(const FogState& fog, bool additive) const {
    glUniform1i(mode, fog.mode);
    // Additive colours are summed onto a picture that already has its fog; fading to black makes
    // distant ones add nothing.
    const pf::Color c = additive ? pf::Color::Black() : fog.color;
    glUniform4f(color, c.r, c.g, c.b, 1.f);
    glUniform3f(params, fog.start, fog.end, fog.density);
    glUniform3f(eye, fog.eye.x, fog.eye.y, fog.eye.z);
}

} // namespace fe
