/*
 * Stores the display size in pixels, replacing width and height together and only when both are
 * above zero.
 */
#include "platform/render/Display.h"

#include "platform/log/EngineLog.h"

#include <string>

namespace pf {

Display::Display(Engine&) {}

void Display::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        EngineLog::Warning("display size refused: " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    m_Width = width;
    m_Height = height;
}

} // namespace pf
