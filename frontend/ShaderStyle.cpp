/*
 * Derives blending, lighting and culling from words found in a shader's name, ignoring case, and
 * picks the tint from the colours a material has set.
 */
#include "frontend/ShaderStyle.h"

#include "platform/render/Material.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace fe {
namespace {

bool Has(const std::string& lower, std::string_view word) {
    return lower.find(word) != std::string::npos;
}

} // namespace

ShaderStyle StyleOf(std::string_view shaderName) {
    std::string lower(shaderName);
    // tolower is undefined for negative values, hence the unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    ShaderStyle s;
    const bool particles = Has(lower, "particle");
    s.additive = Has(lower, "additive");
    // rfind from position 0 tests the start only: "UI/Default" matches, "GUI/Text" does not.
    s.transparent = s.additive || particles || Has(lower, "transparent") || Has(lower, "fade") ||
                    Has(lower, "alpha") || Has(lower, "sprite") || lower.rfind("ui/", 0) == 0;
    // Blending alone does not switch lighting off: "Transparent/Diffuse" is blended, two-sided and
    // lit.
    s.lit = !(particles || Has(lower, "unlit") || Has(lower, "sprite") || lower.rfind("ui/", 0) == 0 ||
              Has(lower, "self-illumin"));
    // Blended surfaces (nets, highlights) are seen from both sides.
    s.twoSided = s.transparent;
    return s;
}

pf::Color TintOf(const pf::Material& material) {
    if (material.HasColor(pf::Material::kColor)) return material.GetColor(pf::Material::kColor);
    if (material.HasColor(pf::Material::kTintColor)) return material.GetColor(pf::Material::kTintColor);
    return pf::Color::White();
}

} // namespace fe
