// Text drawn in the 3D scene (floating score texts). The front end shapes and
// draws it with the interface fonts; the bounds here are a size estimate.
#pragma once

#include "platform/math/Color.h"
#include "platform/render/Renderer.h"

#include <string>

namespace pf {

class TextMesh : public Renderer {
public:
    enum class Anchor {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };
    enum class Alignment { Left, Center, Right };

    const std::string& Text() const { return m_Text; } // UTF-8
    void SetText(std::string text) { m_Text = std::move(text); }
    int FontSize() const { return m_FontSize; }
    void SetFontSize(int size) { m_FontSize = size > 0 ? size : 1; }
    // World units per em at font size 10.
    float CharacterSize() const { return m_CharacterSize; }
    void SetCharacterSize(float size) { m_CharacterSize = size; }
    const Color& TextColor() const { return m_Color; }
    void SetTextColor(const Color& color) { m_Color = color; }
    Anchor GetAnchor() const { return m_Anchor; }
    void SetAnchor(Anchor anchor) { m_Anchor = anchor; }
    Alignment GetAlignment() const { return m_Alignment; }
    void SetAlignment(Alignment alignment) { m_Alignment = alignment; }

    Bounds LocalBounds() const override;

private:
    std::string m_Text;
    int m_FontSize = 10;
    float m_CharacterSize = 1.f;
    Color m_Color = Color::White();
    Anchor m_Anchor = Anchor::MiddleCenter;
    Alignment m_Alignment = Alignment::Center;
};

} // namespace pf
