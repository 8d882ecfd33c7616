// How the front end draws a material, read from its shader name and colours:
// "Transparent/..." blends, "Particles/..." and "...Additive..." add light,
// "Unlit/...", "Particles/...", "Sprites/..." and "UI/..." ignore lighting;
// everything else ("Diffuse" and the like) is opaque and lit.
#pragma once

#include "platform/math/Color.h"

#include <string_view>

namespace pf {
class Material;
}

namespace fe {

struct ShaderStyle {
    bool transparent = false; // blended, drawn after the opaque objects, back to front
    bool additive = false;    // adds its colour onto what is behind it
    bool lit = true;
    bool twoSided = false;
};

ShaderStyle StyleOf(std::string_view shaderName);
// The colour a material tints with: "_Color" when set, else "_TintColor", else white.
pf::Color TintOf(const pf::Material& material);

} // namespace fe
