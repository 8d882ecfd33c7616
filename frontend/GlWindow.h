// The game's window: SDL2 with an OpenGL 3.3 core context. Without a display
// (no DISPLAY or WAYLAND_DISPLAY, or when asked) it opens on SDL's offscreen
// video driver, which draws the same pictures into an invisible surface, with
// the software rasterizer on the calling thread (LP_NUM_THREADS, when unset).
#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace fe {

struct WindowSettings {
    int width = 540;
    int height = 960;
    bool offscreen = false; // force the offscreen driver
    std::string title = "Pellimor";
};

class GlWindow {
public:
    // nullptr (logged) when no window or context opens.
    static std::unique_ptr<GlWindow> Open(const WindowSettings& settings);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* Native() const { return m_Window; }
    void* Context() const { return m_Context; }
    bool Offscreen() const { return m_Offscreen; }
    const std::string& DriverName() const { return m_Driver; }

    // Size in pixels of the drawable area (may differ from the window size on
    // high-density screens).
    int DrawableWidth() const;
    int DrawableHeight() const;
    // Window size in the units SDL reports pointer positions in.
    int WindowWidth() const;
    int WindowHeight() const;
    void Resize(int width, int height);
    void Swap();

private:
    GlWindow() = default;
    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    bool m_Offscreen = false;
    std::string m_Driver;
};

} // namespace fe
