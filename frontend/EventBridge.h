// Turns window events into the engine's input: the left mouse button is the
// finger (press, drag and release give the touch phases, which the interface
// routes as its pointer); every button and the pointer position reach the
// mouse state; Escape is the back key; typed text goes to the focused input
// field. Positions become screen pixels (origin bottom-left, y up).
#pragma once

#include "platform/math/Vector2.h"

union SDL_Event;

namespace pf {
class Engine;
}

namespace fe {

class EventBridge {
public:
    explicit EventBridge(pf::Engine& engine) : m_Engine(engine) {}

    // The window's size in pointer units and its drawable size in pixels.
    void SetGeometry(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    // Handles input events; returns false for the events it does not take.
    bool Handle(const SDL_Event& event);
    // A pointer position in window units as a screen point.
    pf::Vector2 ToScreen(int x, int y) const;
    bool FingerDown() const { return m_FingerDown; }
    // Lets go of a held finger (the window lost focus).
    void Release();

private:
    pf::Engine& m_Engine;
    float m_ScaleX = 1.f, m_ScaleY = 1.f;
    int m_PixelHeight = 960;
    bool m_FingerDown = false;
    pf::Vector2 m_Last;
};

} // namespace fe
