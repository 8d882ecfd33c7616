// A material: the look a renderer draws with. Materials are shared objects
// (std::shared_ptr): renderers refer to them, so changing one changes every
// renderer using it. Properties are named as the game names them: colours
// ("_Color", "_TintColor"), textures ("_MainTex") with their offset and tiling,
// and the shader ("Diffuse", "Transparent/Diffuse").
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace pf {

class Material {
public:
    static constexpr const char* kColor = "_Color";
    static constexpr const char* kTintColor = "_TintColor";
    static constexpr const char* kMainTexture = "_MainTex";

    explicit Material(std::string name = "Material", std::string shader = "Diffuse");
    static std::shared_ptr<Material> Make(std::string name, std::string shader = "Diffuse");

    const std::string& Name() const { return m_Name; }
    const std::string& Shader() const { return m_Shader; }
    void SetShader(std::string shader) { m_Shader = std::move(shader); }

    // A colour never set reads as opaque white.
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& color);
    bool HasColor(std::string_view property) const;
    Color MainColor() const { return GetColor(kColor); }
    void SetMainColor(const Color& color) { SetColor(kColor, color); }

    // nullptr when never set.
    TexturePtr GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, TexturePtr texture);
    TexturePtr MainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(TexturePtr texture) { SetTexture(kMainTexture, std::move(texture)); }

    // Offset (0, 0) and tiling (1, 1) unless set.
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, const Vector2& offset);
    Vector2 GetTextureScale(std::string_view property) const;
    void SetTextureScale(std::string_view property, const Vector2& tiling);
    Vector2 MainTextureOffset() const { return GetTextureOffset(kMainTexture); }
    void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset(kMainTexture, offset); }
    Vector2 MainTextureScale() const { return GetTextureScale(kMainTexture); }
    void SetMainTextureScale(const Vector2& tiling) { SetTextureScale(kMainTexture, tiling); }

    // A separate material with the same properties.
    std::shared_ptr<Material> Clone(std::string name) const;

private:
    struct TextureSlot {
        TexturePtr texture;
        Vector2 offset{0.f, 0.f};
        Vector2 scale{1.f, 1.f};
    };
    TextureSlot& Slot(std::string_view property);
    const TextureSlot* FindSlot(std::string_view property) const;

    std::string m_Name;
    std::string m_Shader;
    std::map<std::string, Color, std::less<>> m_Colors;
    std::map<std::string, TextureSlot, std::less<>> m_Textures;
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace pf
