/*
 * Translates SDL events into calls on the input and interface modules. Handle converts pointer
 * positions with ToScreen, which relies on the scale and height last given to SetGeometry, so that
 * call has to follow every size change. m_FingerDown pairs a Began with one Ended or Cancelled,
 * and m_Last keeps the latest position for Release, which has no event to take one from.
 */
#include "frontend/EventBridge.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"

#include <SDL.h>

namespace fe {
namespace {

// SDL counts buttons 1 left, 2 middle, 3 right; the game 0 left, 1 right, 2 middle.
int GameButton(Uint8 sdl) {
    switch (sdl) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

} // namespace

void EventBridge::SetGeometry(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    // Pointer units and pixels differ on high-density displays: a window 540 units wide with 1080
    // pixels gives a scale of 2. A zero window size gives 1 instead of a division by zero.
    m_ScaleX = windowWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(windowWidth) : 1.f;
    m_ScaleY = windowHeight > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(windowHeight) : 1.f;
    m_PixelHeight = pixelHeight;
}

pf::Vector2 EventBridge::ToScreen(int x, int y) const {
    // The centre of the pixel under the pointer, counted from the bottom.
    const float px = (static_cast<float>(x) + 0.5f) * m_ScaleX;
    const float py = (static_cast<float>(y) + 0.5f) * m_ScaleY;
    // At scale 1 and a height of 960, y 0 becomes 959.5 and y 959 becomes 0.5.
    return {px, static_cast<float>(m_PixelHeight) - py};
}

void EventBridge::Release() {
    if (!m_FingerDown) return;
    // With the flag cleared, letting go of the button later sends no Ended after the Cancelled.
    m_FingerDown = false;
    m_Engine.Module<pf::Input>().InjectTouch(pf::TouchPhase::Cancelled, m_Last);
}

bool EventBridge::Handle(const SDL_Event& e) {
    pf::Input& input = m_Engine.Module<pf::Input>();
    pf::UiSystem& ui = m_Engine.Module<pf::UiSystem>();
    switch (e.type) {
    case SDL_MOUSEMOTION: {
        const pf::Vector2 p = ToScreen(e.motion.x, e.motion.y);
        m_Last = p;
        input.InjectMouseMove(p);
        if (m_FingerDown) input.InjectTouch(pf::TouchPhase::Moved, p);
        return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        const int button = GameButton(e.button.button);
        // Other buttons count as handled but change nothing, not even the pointer position.
        if (button < 0) return true;
        const pf::Vector2 p = ToScreen(e.button.x, e.button.y);
        m_Last = p;
        input.InjectMouseMove(p);
        input.InjectMouseButton(button, down);
        if (button != 0) return true;
        // The flag decides along with the event: a release whose press was cancelled, or never
        // reached Handle, gives no Ended.
        if (down && !m_FingerDown) {
            m_FingerDown = true;
            input.InjectTouch(pf::TouchPhase::Began, p);
        } else if (!down && m_FingerDown) {
            m_FingerDown = false;
            input.InjectTouch(pf::TouchPhase::Ended, p);
        }
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const bool down = e.type == SDL_KEYDOWN;
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
            // Key repeats are dropped, so holding the key down is one press.
            if (!e.key.repeat) input.InjectKey(pf::Key::Back, down);
            return true;
        }
        if (down && ui.Focused()) {
            // Repeats do pass here, so a held Backspace acts once for each repeat event.
            // Characters arrive separately as SDL_TEXTINPUT.
            if (e.key.keysym.sym == SDLK_BACKSPACE)
                ui.Backspace();
            else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                ui.Submit();
        }
        return true;
    }
    case SDL_TEXTINPUT:
        if (ui.Focused()) ui.TypeText(e.text.text);
        return true;
    default:
        return false;
    }
}

} // namespace fe
