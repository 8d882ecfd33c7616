// An interface text. Its preferred width (the widest line, unwrapped) and
// preferred height (lines wrapped at its rectangle's width when wrapping is on)
// come from real shaping with the font chain, the same as the front end draws.
#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/TextShaper.h"

#include <cstdint>
#include <string>

namespace pf {

class Font;

class Text : public Graphic {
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
    enum class HorizontalOverflow { Wrap, Overflow };

    Text() { m_RaycastTarget = true; }

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }
    int FontSize() const { return m_FontSize; }
    void SetFontSize(int size) { m_FontSize = size > 0 ? size : 1; }
    float LineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing) { m_LineSpacing = spacing; }
    Anchor Alignment() const { return m_Alignment; }
    void SetAlignment(Anchor a) { m_Alignment = a; }
    HorizontalOverflow Overflow() const { return m_Overflow; }
    void SetOverflow(HorizontalOverflow o) { m_Overflow = o; }

    // The font chain; the interface font unless set.
    const Font& GetFont() const;
    void SetFont(const Font* font) { m_Font = font; }

    float PreferredWidth() const;
    float PreferredHeight() const;

    // The shaped lines as drawn in the rectangle (wrapped when wrapping is on).
    const TextLayout& Layout() const;
    // Where line `i` starts, in the rectangle's local space (x of its pen
    // origin, y of its baseline), by the alignment.
    Vector2 LineOrigin(std::size_t i) const;

private:
    const TextLayout& Cached(float maxWidth, int slot) const;

    std::string m_Text;
    int m_FontSize = 14;
    float m_LineSpacing = 1.f;
    Anchor m_Alignment = Anchor::UpperLeft;
    HorizontalOverflow m_Overflow = HorizontalOverflow::Wrap;
    const Font* m_Font = nullptr;

    struct Cache {
        bool valid = false;
        std::string text;
        int fontSize = 0;
        float lineSpacing = 0;
        float maxWidth = 0;
        const Font* font = nullptr;
        std::uint64_t generation = 0;
        TextLayout layout;
    };
    mutable Cache m_Cache[2]; // unwrapped, wrapped at the rectangle's width
};

} // namespace pf
