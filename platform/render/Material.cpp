/*
 * Keeps a material's colours and texture slots in two maps keyed by property name. Getters look up
 * without inserting and fall back to a default; setters create the missing entry. A property's
 * texture, offset and scale share one slot, so they can be set in any order.
 */
#include "platform/render/Material.h"

namespace pf {

Material::Material(std::string name, std::string shader)
    : m_Name(std::move(name)), m_Shader(std::move(shader)) {}

std::shared_ptr<Material> Material::Make(std::string name, std::string shader) {
    return std::make_shared<Material>(std::move(name), std::move(shader));
}

Color Material::GetColor(std::string_view property) const {
    auto it = m_Colors.find(property);
    return it == m_Colors.end() ? Color::White() : it->second;
}

void Material::SetColor(std::string_view property, const Color& color) {
    // The map's std::less<> lets find take the string_view as it is; a std::string key is built
    // only for a new entry.
    auto it = m_Colors.find(property);
    if (it != m_Colors.end())
        it->second = color;
    else
        m_Colors.emplace(std::string(property), color);
}

bool Material::HasColor(std::string_view property) const {
    return m_Colors.find(property) != m_Colors.end();
}

// Creates the slot on first use, so only the setters call it. The reference stays valid while
// other slots are added, because std::map doesn't move its elements.
Material::TextureSlot& Material::Slot(std::string_view property) {
    auto it = m_Textures.find(property);
    if (it == m_Textures.end()) it = m_Textures.emplace(std::string(property), TextureSlot{}).first;
    return it->second;
}

const Material::TextureSlot* Material::FindSlot(std::string_view property) const {
    auto it = m_Textures.find(property);
    return it == m_Textures.end() ? nullptr : &it->second;
}

TexturePtr Material::GetTexture(std::string_view property) const {
    const TextureSlot* s = FindSlot(property);
    // A slot created by setting just an offset or scale holds a null texture, so that case also
    // gives nullptr.
    return s ? s->texture : nullptr;
}

void Material::SetTexture(std::string_view property, TexturePtr texture) {
    Slot(property).texture = std::move(texture);
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    const TextureSlot* s = FindSlot(property);
    return s ? s->offset : Vector2{0.f, 0.f};
}

void Material::SetTextureOffset(std::string_view property, const Vector2& offset) {
    Slot(property).offset = offset;
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    const TextureSlot* s = FindSlot(property);
    return s ? s->scale : Vector2{1.f, 1.f};
}

void Material::SetTextureScale(std::string_view property, const Vector2& tiling) {
    Slot(property).scale = tiling;
}

std::shared_ptr<Material> Material::Clone(std::string name) const {
    // Copies both maps, so later colour or offset changes stay separate, but the texture pointers
    // still refer to the same Texture objects.
    auto copy = std::make_shared<Material>(*this);
    copy->m_Name = std::move(name);
    return copy;
}

} // namespace pf
