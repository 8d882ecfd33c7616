// Posts window events as the system would, for tests and harnesses that run
// without a person at the window: they take the same path through
// FrontEnd::PumpEvents as real ones. Positions are window units, origin at
// the top-left, as the system reports them.
#pragma once

namespace fe {

enum class WindowKey { Escape, Backspace, Return };

// button: 0 left, 1 right, 2 middle.
void PostMouseButton(int x, int y, bool down, int button = 0);
void PostMouseMove(int x, int y, bool leftHeld);
void PostKey(WindowKey key, bool down);
void PostText(const char* utf8);
void PostQuit();

} // namespace fe
