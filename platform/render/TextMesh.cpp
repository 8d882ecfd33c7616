#include "platform/render/TextMesh.h"

#include <algorithm>

namespace pf {

Bounds TextMesh::LocalBounds() const {
    // Half an em per character, one em per line: enough for culling and placement.
    const float em = m_CharacterSize * static_cast<float>(m_FontSize) / 10.f;
    int lines = 1, column = 0, widest = 0;
    for (unsigned char c : m_Text) {
        if (c == '\n') {
            ++lines;
            column = 0;
        } else if ((c & 0xC0) != 0x80) { // count code points, not UTF-8 bytes
            widest = std::max(widest, ++column);
        }
    }
    const Vector3 size{static_cast<float>(widest) * em * 0.5f, static_cast<float>(lines) * em, 0.f};
    const int a = static_cast<int>(m_Anchor);
    const float ox = (a % 3 == 0) ? 0.5f : (a % 3 == 2 ? -0.5f : 0.f);
    const float oy = (a / 3 == 0) ? -0.5f : (a / 3 == 2 ? 0.5f : 0.f);
    return Bounds::FromCenterSize({ox * size.x, oy * size.y, 0.f}, size);
}

} // namespace pf
