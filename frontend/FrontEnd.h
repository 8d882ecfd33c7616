// The desktop front end of a run: the window (or the offscreen surface), the
// drawing of each frame (3D scene, interface, immediate GUI), the window's
// events as input and screen size, and the sound output. Open it right after
// the engine and before the scene loads, so sounds load on the real device;
// destroy it before the engine.
#pragma once

#include "frontend/EventBridge.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pf {
class Engine;
}

namespace fe {

class FrameBuffer;
class GlWindow;
class GlyphAtlas;
class GuiOverlay;
class SceneRenderer;
class SpriteBatch;
class TextureCache;
class UiRenderer;

struct FrontEndSettings {
    int width = 540; // portrait, like the phone screens the game is laid out for
    int height = 960;
    bool offscreen = false; // force the offscreen video driver
    bool sound = true;      // false: keep the engine's silent device
};

class FrontEnd {
public:
    // nullptr (logged) when no window or GL context opens.
    static std::unique_ptr<FrontEnd> Open(pf::Engine& engine, const FrontEndSettings& settings);
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // Handles the window's events: input, resize, focus. False once the window was closed.
    bool PumpEvents();
    // Resizes the window and applies the new screen size at once.
    void Resize(int width, int height);
    int Width() const; // screen size in pixels, as the game reads it
    int Height() const;
    bool Offscreen() const;

    // The last frame drawn: RGBA, rows from the top.
    std::vector<std::uint8_t> ReadPixels() const;
    bool SaveScreenshot(const std::string& path) const;
    int FramesDrawn() const { return m_Frames; }
    // Waits until the GPU has finished the frames drawn so far (benchmarks).
    void Finish() const;
    // Draw calls of the last frame's sprite batches.
    int LastBatchCalls() const { return m_BatchCalls; }

private:
    explicit FrontEnd(pf::Engine& engine);
    void ApplyScreenSize();
    void Draw();

    pf::Engine& m_Engine;
    std::unique_ptr<GlWindow> m_Window;
    std::unique_ptr<TextureCache> m_Textures;
    std::unique_ptr<SpriteBatch> m_Batch;
    std::unique_ptr<GlyphAtlas> m_Glyphs;
    std::unique_ptr<SceneRenderer> m_Scene;
    std::unique_ptr<UiRenderer> m_Ui;
    std::unique_ptr<GuiOverlay> m_Gui;
    std::unique_ptr<FrameBuffer> m_Target;
    EventBridge m_Events;
    int m_Frames = 0;
    int m_BatchCalls = 0;
};

} // namespace fe
