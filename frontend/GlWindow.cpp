/*
 * Opens the SDL window with its OpenGL context and closes both again. Open settles on a video
 * driver first, because everything after it depends on which one runs, then sets the context
 * attributes, creates the window and creates the context on it. The caller gets an object only
 * when all of these worked. The size, resize and swap methods pass straight through to SDL on the
 * window that Open stored.
 */
#include "frontend/GlWindow.h"

#include "platform/log/EngineLog.h"

#include <SDL.h>

#include <cstdlib>

namespace fe {
namespace {

// A variable that is set but empty counts as no display.
bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

bool StartVideo(const char* driver) {
    // Override priority makes the hint win over the SDL_VIDEODRIVER environment variable. Without
    // it, the fallback to the offscreen driver would start the user's failed choice again. A null
    // driver leaves the choice to SDL.
    if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    pf::EngineLog::Warning(std::string("front end: video driver ") + (driver ? driver : "(default)") +
                           " does not start: " + SDL_GetError());
    return false;
}

} // namespace

std::unique_ptr<GlWindow> GlWindow::Open(const WindowSettings& settings) {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    // A driver named in SDL_VIDEODRIVER is tried even when no display is found, but
    // settings.offscreen beats it.
    const bool offscreen = settings.offscreen || (!(chosen && *chosen) && !HasDisplay());
    // Offscreen pictures come from Mesa's software rasterizer. For one small
    // picture its worker threads cost more CPU than they save (and many test
    // processes at once would share the cores), so it draws on this thread
    // unless the caller chose otherwise.
    if (offscreen) setenv("LP_NUM_THREADS", "0", 0);
    // The offscreen driver is the fallback for a default driver that does not start. If it was the
    // first choice, it is not tried twice.
    if (!StartVideo(offscreen ? "offscreen" : nullptr) && (offscreen || !StartVideo("offscreen")))
        return nullptr;

    // SDL reads these attributes while it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    std::unique_ptr<GlWindow> w(new GlWindow());
    w->m_Driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // Taken from the driver that really runs, so it is also true after the fallback or when the
    // user chose offscreen through the environment.
    w->m_Offscreen = w->m_Driver == "offscreen";
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    w->m_Window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   settings.width, settings.height, flags);
    if (!w->m_Window) {
        pf::EngineLog::Error(std::string("front end: no window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    w->m_Context = SDL_GL_CreateContext(w->m_Window);
    if (!w->m_Context) {
        pf::EngineLog::Error(std::string("front end: no OpenGL 3.3 core context: ") + SDL_GetError());
        SDL_DestroyWindow(w->m_Window);
        w->m_Window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->m_Window, w->m_Context);
    SDL_GL_SetSwapInterval(0); // the game paces its own frames
    return w;
}

// Takes things down in reverse order of creation: the context belongs to the window, and the
// window to the video subsystem.
GlWindow::~GlWindow() {
    if (m_Context) SDL_GL_DeleteContext(m_Context);
    if (m_Window) SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int GlWindow::DrawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_Window, &w, &h);
    return w;
}

int GlWindow::DrawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_Window, &w, &h);
    return h;
}

int GlWindow::WindowWidth() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_Window, &w, &h);
    return w;
}

int GlWindow::WindowHeight() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_Window, &w, &h);
    return h;
}

void GlWindow::Resize(int width, int height) {
    SDL_SetWindowSize(m_Window, width, height);
}

void GlWindow::Swap() {
    SDL_GL_SwapWindow(m_Window);
}

} // namespace fe
