/*
 * Supplies the shaped lines of a text, its preferred size and the place of each line in its
 * rectangle. All of them go through Cached, which shapes again only when an input has changed.
 */
#include "platform/ui/Text.h"

#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"

namespace pf {

const Font& Text::GetFont() const {
    return m_Font ? *m_Font : FontLibrary::Default();
}

// Compares every input of the stored layout, including the font's generation. The returned
// reference shows new content once the same slot is rebuilt. Separate slots keep the unwrapped and
// wrapped layouts from displacing each other.
const TextLayout& Text::Cached(float maxWidth, int slot) const {
    const Font& font = GetFont();
    Cache& c = m_Cache[slot];
    if (!c.valid || c.text != m_Text || c.fontSize != m_FontSize || c.lineSpacing != m_LineSpacing ||
        c.maxWidth != maxWidth || c.font != &font || c.generation != font.Generation()) {
        TextLayoutSettings s;
        s.fontSize = static_cast<float>(m_FontSize);
        s.maxWidth = maxWidth;
        s.lineSpacing = m_LineSpacing;
        c.layout = LayoutText(font, m_Text, s);
        c.valid = true;
        c.text = m_Text;
        c.fontSize = m_FontSize;
        c.lineSpacing = m_LineSpacing;
        c.maxWidth = maxWidth;
        c.font = &font;
        c.generation = font.Generation();
    }
    return c.layout;
}

float Text::PreferredWidth() const {
    return Cached(0.f, 0).width;
}

float Text::PreferredHeight() const {
    return Layout().height;
}

const TextLayout& Text::Layout() const {
    if (m_Overflow == HorizontalOverflow::Overflow) return Cached(0.f, 0);
    const RectTransform* rt = Rect();
    const float width = rt ? rt->GetRect().width : 0.f;
    // A rectangle with no width would put every character on its own line.
    return Cached(width > 0.f ? width : 0.f, 1);
}

Vector2 Text::LineOrigin(std::size_t i) const {
    const TextLayout& layout = Layout();
    if (i >= layout.lines.size()) return {};
    const RectTransform* rt = Rect();
    const pf::Rect r = rt ? rt->GetRect() : pf::Rect();
    const TextLine& line = layout.lines[i];
    // Relies on the order of Anchor, three columns to a row: MiddleRight is 5, so column 2 and row
    // 1.
    const int a = static_cast<int>(m_Alignment);
    const int column = a % 3, row = a / 3;
    float x = r.XMin();
    if (column == 1) x = r.XMin() + (r.width - line.width) * 0.5f;
    if (column == 2) x = r.XMax() - line.width;
    float top = r.YMax();
    if (row == 1) top = r.YMax() - (r.height - layout.height) * 0.5f;
    if (row == 2) top = r.YMin() + layout.height;
    // Baselines are measured downwards from the top of the text while y grows upwards, hence the
    // subtraction.
    return {x, top - line.baseline};
}

} // namespace pf
