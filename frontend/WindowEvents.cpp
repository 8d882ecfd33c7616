/*
 * Each function fills a zeroed SDL event and pushes it onto SDL's queue, where it waits until the
 * event loop polls it. Fields not set here, such as key modifiers and relative mouse motion,
 * therefore read as zero.
 */
#include "frontend/WindowEvents.h"

#include <SDL.h>

#include <cstring>

namespace fe {
namespace {

// Gives 0 when no window has keyboard focus.
Uint32 FocusWindowId() {
    SDL_Window* w = SDL_GetKeyboardFocus();
    return w ? SDL_GetWindowID(w) : 0;
}

} // namespace

void PostMouseButton(int x, int y, bool down, int button) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = FocusWindowId();
    // Any value other than 1 or 2 counts as the left button.
    e.button.button = button == 1 ? SDL_BUTTON_RIGHT : button == 2 ? SDL_BUTTON_MIDDLE : SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void PostMouseMove(int x, int y, bool leftHeld) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = FocusWindowId();
    // Only the left button can be reported as held during a move.
    e.motion.state = leftHeld ? SDL_BUTTON_LMASK : 0;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

void PostKey(WindowKey key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = FocusWindowId();
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    // Sets both the key symbol and the scancode, so a handler may read either.
    switch (key) {
    case WindowKey::Escape:
        e.key.keysym.sym = SDLK_ESCAPE;
        e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        break;
    case WindowKey::Backspace:
        e.key.keysym.sym = SDLK_BACKSPACE;
        e.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
        break;
    case WindowKey::Return:
        e.key.keysym.sym = SDLK_RETURN;
        e.key.keysym.scancode = SDL_SCANCODE_RETURN;
        break;
    }
    SDL_PushEvent(&e);
}

void PostText(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = FocusWindowId();
    // Copying one byte less than the buffer keeps the final zero from the cleared event; longer
    // text is cut.
    std::strncpy(e.text.text, utf8, sizeof(e.text.text) - 1);
    SDL_PushEvent(&e);
}

void PostQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

} // namespace fe
