/*
 * Joins the window, the GL drawing, the input events and the sound to one engine. Open builds the
 * parts in order of dependence and installs a hook through which the engine calls Draw; PumpEvents
 * is called from outside. Draw renders into m_Target, resolves it and shows it unless the window
 * is offscreen. Every size change goes through ApplyScreenSize, which keeps the target, the
 * display, the interface and the pointer scaling in step. Draw, Finish, ReadPixels and the
 * destructor make the window's GL context current before using it.
 */
#include "frontend/FrontEnd.h"

#include "frontend/DrawHook.h"
#include "frontend/FrameBuffer.h"
#include "frontend/Gl.h"
#include "frontend/GlWindow.h"
#include "frontend/GlyphAtlas.h"
#include "frontend/GuiOverlay.h"
#include "frontend/SceneRenderer.h"
#include "frontend/Screenshot.h"
#include "frontend/SpriteBatch.h"
#include "frontend/TextureCache.h"
#include "frontend/UiRenderer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/OpenAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/gui/ImmediateGui.h"
#include "platform/input/Input.h"
#include "platform/log/EngineLog.h"
#include "platform/render/Display.h"
#include "platform/render/TextureLibrary.h"
#include "platform/ui/UiSystem.h"

#include <SDL.h>

#include <string>

namespace fe {
namespace {

// Smooth edges on a graphics card: thin posts and the ball's outline stay
// steady as they move. A software rasterizer spends 5 to 7 ms a frame on the
// resolve alone, so it draws without.
constexpr int kGpuSamples = 4;

// Needs a current GL context. It looks for a known name anywhere in the renderer string,
// case-sensitively; a null string matches none and counts as a graphics card.
bool SoftwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string renderer = name ? name : "";
    for (const char* soft : {"llvmpipe", "softpipe", "Software", "SwiftShader"})
        if (renderer.find(soft) != std::string::npos) return true;
    return false;
}

} // namespace

FrontEnd::FrontEnd(pf::Engine& engine) : m_Engine(engine), m_Events(engine) {}

std::unique_ptr<FrontEnd> FrontEnd::Open(pf::Engine& engine, const FrontEndSettings& settings) {
    WindowSettings ws;
    ws.width = settings.width;
    ws.height = settings.height;
    ws.offscreen = settings.offscreen;
    std::unique_ptr<GlWindow> window = GlWindow::Open(ws);
    // Leaves before the engine is touched, so a failed Open installs neither a hook nor a sound
    // device.
    if (!window) return nullptr;
    // The constructor is private, out of reach of std::make_unique.
    std::unique_ptr<FrontEnd> fe(new FrontEnd(engine));
    // The window comes first because it brings the GL context that the following parts need.
    fe->m_Window = std::move(window);
    fe->m_Textures = std::make_unique<TextureCache>();
    fe->m_Batch = std::make_unique<SpriteBatch>();
    fe->m_Glyphs = std::make_unique<GlyphAtlas>();
    // The scene and the interface are handed the same cache, batch and atlas, so those three are
    // made earlier and, in the destructor, released later.
    fe->m_Scene = std::make_unique<SceneRenderer>(*fe->m_Textures, *fe->m_Batch, *fe->m_Glyphs);
    fe->m_Ui = std::make_unique<UiRenderer>(*fe->m_Textures, *fe->m_Batch, *fe->m_Glyphs);
    fe->m_Gui =
        std::make_unique<GuiOverlay>(fe->m_Window->Native(), fe->m_Window->Context(), *fe->m_Textures);
    fe->m_Target = std::make_unique<FrameBuffer>(
        fe->m_Window->DrawableWidth(), fe->m_Window->DrawableHeight(), SoftwareRenderer() ? 1 : kGpuSamples);
    // Every module the drawing and the events reach exists before the first
    // frame: none is made from inside the engine's pass over its modules.
    engine.Module<pf::Input>();
    engine.Module<pf::TextureLibrary>();
    engine.Module<pf::ImmediateGui>();
    // Passes on the size the window really got, which may differ from the one asked for.
    fe->ApplyScreenSize();
    // The hook keeps a plain pointer. It stays valid when the unique_ptr is returned, as the
    // object itself does not move, and the destructor takes the hook out again.
    engine.Module<DrawHook>().Set([raw = fe.get()] { raw->Draw(); });
    if (settings.sound) {
        pf::AudioSystem& audio = engine.Module<pf::AudioSystem>();
        audio.SetDevice(pf::OpenAudioDevice(pf::AudioOutput::System));
        pf::EngineLog::Info(std::string("front end: sound through ") + audio.Device().BackendName());
    }
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    pf::EngineLog::Info("front end: " + std::to_string(fe->Width()) + "x" + std::to_string(fe->Height()) +
                        " on the " + fe->m_Window->DriverName() + " video driver, " +
                        (renderer ? renderer : "unknown GL") + ", " +
                        std::to_string(fe->m_Target->Samples()) + " sample(s) a pixel");
    return fe;
}

FrontEnd::~FrontEnd() {
    // The engine outlives the front end and would otherwise go on calling Draw on a destroyed
    // object. FindModule is used so that no hook module is created just to be emptied.
    if (DrawHook* hook = m_Engine.FindModule<DrawHook>()) hook->Set(nullptr);
    // GL deletes act on the current context; with another one current they would hit that
    // context's objects.
    SDL_GL_MakeCurrent(m_Window->Native(), m_Window->Context());
    // GL objects go before their context.
    m_Target.reset();
    m_Gui.reset();
    m_Ui.reset();
    m_Scene.reset();
    m_Glyphs.reset();
    m_Batch.reset();
    m_Textures.reset();
    m_Window.reset();
}

int FrontEnd::Width() const {
    return m_Target->Width();
}

int FrontEnd::Height() const {
    return m_Target->Height();
}

bool FrontEnd::Offscreen() const {
    return m_Window->Offscreen();
}

void FrontEnd::ApplyScreenSize() {
    const int w = m_Window->DrawableWidth(), h = m_Window->DrawableHeight();
    // The previous size stays in force, so the game is not given a screen of zero width or height.
    if (w <= 0 || h <= 0) return; // minimised
    m_Target->Resize(w, h);
    m_Engine.Module<pf::Display>().SetSize(w, h);
    m_Engine.Module<pf::UiSystem>().SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
    // The bridge needs both sizes, as events come in window units and the game works in pixels.
    m_Events.SetGeometry(m_Window->WindowWidth(), m_Window->WindowHeight(), w, h);
}

void FrontEnd::Resize(int width, int height) {
    m_Window->Resize(width, height);
    // Applied without waiting for the window's own size event. When that arrives with the same
    // size, the target's Resize returns early.
    ApplyScreenSize();
}

bool FrontEnd::PumpEvents() {
    bool open = true;
    SDL_Event e;
    // The queue is emptied even after a quit or close event; only the return value reports the
    // closing.
    while (SDL_PollEvent(&e)) {
        // The developer GUI sees every event first, including those that go on to the game.
        const bool guiWantsPointer = m_Gui->ProcessEvent(e);
        if (e.type == SDL_QUIT) {
            open = false;
        } else if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
            // SDL sends this for resizes by the user and by the program alike, unlike
            // SDL_WINDOWEVENT_RESIZED.
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                ApplyScreenSize();
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // The bridge has its own finger flag, which resetting the input does not clear.
                // Left set, it would keep the next press from sending a Began.
                m_Events.Release();
                m_Engine.Module<pf::Input>().Reset();
                m_Engine.SetAppFocus(false);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                m_Engine.SetAppFocus(true);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                m_Engine.SetAppPaused(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                m_Engine.SetAppPaused(false);
                break;
            case SDL_WINDOWEVENT_CLOSE:
                open = false;
                break;
            default:
                break;
            }
        } else {
            // Motion is held back only while no finger is down, so a drag begun in the game
            // continues across a developer window.
            const bool pointer = e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONDOWN;
            // A press the developer windows take is not a touch; a release always reaches the game.
            if (!(pointer && guiWantsPointer && !m_Events.FingerDown())) m_Events.Handle(e);
        }
    }
    return open;
}

void FrontEnd::Draw() {
    SDL_GL_MakeCurrent(m_Window->Native(), m_Window->Context());
    m_Glyphs->BeginFrame();
    // Cleared at the start so that the count read below covers this frame alone.
    m_Batch->ResetStats();
    m_Target->Bind();
    const int w = m_Target->Width(), h = m_Target->Height();
    m_Scene->Draw(m_Engine, w, h); // clears the frame
    // Order gives the layering: the interface covers the scene, and the immediate GUI lies on top
    // of both.
    m_Ui->Draw(m_Engine, w, h);
    m_Gui->Draw(m_Engine.FindModule<pf::ImmediateGui>(), w, h);
    m_BatchCalls = m_Batch->DrawCalls();
    // Done for offscreen windows too, since ReadPixels reads the resolved picture.
    m_Target->Resolve();
    // Nobody sees an offscreen window: its picture is only read back.
    if (!m_Window->Offscreen()) {
        m_Target->BlitToWindow(m_Window->DrawableWidth(), m_Window->DrawableHeight());
        m_Window->Swap();
    }
    m_Textures->Collect();
    ++m_Frames;
}

void FrontEnd::Finish() const {
    SDL_GL_MakeCurrent(m_Window->Native(), m_Window->Context());
    // GL calls may return before the GPU has done the work, so a timing without this could measure
    // little more than their submission.
    glFinish();
}

std::vector<std::uint8_t> FrontEnd::ReadPixels() const {
    SDL_GL_MakeCurrent(m_Window->Native(), m_Window->Context());
    return m_Target->ReadPixels();
}

bool FrontEnd::SaveScreenshot(const std::string& path) const {
    // Until something is drawn the target's contents are undefined, so there is no picture to
    // save.
    if (m_Frames == 0) {
        pf::EngineLog::Warning("screenshot: no frame was drawn");
        return false;
    }
    return WritePng(path, Width(), Height(), ReadPixels());
}

} // namespace fe
