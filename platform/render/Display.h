// The size of the screen the game draws to, in pixels. The front end sets it
// from its window; headless runs keep the default portrait phone screen.
// Cameras map their viewports onto it and the game reads it for touch factors.
#pragma once

#include "platform/core/EngineModule.h"
#include "platform/math/Vector2.h"

namespace pf {

class Engine;

class Display : public EngineModule {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    explicit Display(Engine& engine);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Vector2 Size() const { return {static_cast<float>(m_Width), static_cast<float>(m_Height)}; }
    bool IsPortrait() const { return m_Width < m_Height; }
    // Non-positive sizes are refused with a warning; the old size stays.
    void SetSize(int width, int height);

    float Dpi() const { return m_Dpi; }
    void SetDpi(float dpi) {
        if (dpi > 0.f) m_Dpi = dpi;
    }

private:
    int m_Width = kDefaultWidth;
    int m_Height = kDefaultHeight;
    float m_Dpi = 420.f;
};

} // namespace pf
