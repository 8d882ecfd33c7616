// The input module: touches, the mouse and keys as the game reads them during a
// frame. The front end feeds device events through the same Inject calls that
// tests and demos use, so a scripted swipe and a real one look alike.
//
// Events queued between frames are applied when the engine reaches its input
// phase. Each finger, mouse button and key changes at most once per frame: a
// touch that begins and ends before the next frame shows Began in one frame and
// Ended in the next, so no phase is ever lost. Moves of one finger within a
// frame collapse into one Moved. A touch held without moving reads Stationary;
// an ended or cancelled touch is gone the frame after.
//
// Screen points are pixels, origin bottom-left, y up (see Touch.h).
#pragma once

#include "platform/core/EngineModule.h"
#include "platform/input/Touch.h"

#include <array>
#include <deque>
#include <vector>

namespace pf {

class Engine;

enum class Key { Back, Count };

class Input : public EngineModule {
public:
    static constexpr int kMouseButtons = 3;

    explicit Input(Engine& engine);
    // Ahead of the other modules, so interface code reading the pointer in
    // its own input phase sees this frame's state.
    int Order() const override { return -100; }
    void OnInput() override;

    // --- the current frame ---
    int TouchCount() const { return static_cast<int>(m_Touches.size()); }
    // The index-th touch in the order the fingers went down; nullptr when out of range.
    const Touch* GetTouch(int index) const;
    const std::vector<Touch>& Touches() const { return m_Touches; }

    Vector2 MousePosition() const { return m_MousePosition; }
    bool MouseButton(int button) const;     // held
    bool MouseButtonDown(int button) const; // went down this frame
    bool MouseButtonUp(int button) const;   // went up this frame

    bool KeyHeld(Key key) const;
    bool KeyDown(Key key) const;
    bool KeyUp(Key key) const;
    bool BackKeyDown() const { return KeyDown(Key::Back); }

    // --- device events and injection ---
    void InjectTouch(TouchPhase phase, Vector2 position, int fingerId = 0);
    void InjectMouseMove(Vector2 position);
    void InjectMouseButton(int button, bool down);
    void InjectKey(Key key, bool down);
    // Presses and releases the key over two frames.
    void InjectKeyPress(Key key);

    // --- scripted gestures, one step per frame, played after what is already queued ---
    // Began at `from`, then `moveFrames` frames of Moved evenly to `to`, then Ended at `to`.
    void QueueSwipe(Vector2 from, Vector2 to, int moveFrames, int fingerId = 0);
    // The same with mouse button `button`: press at `from`, drag, release at `to`.
    void QueueMouseDrag(Vector2 from, Vector2 to, int moveFrames, int button = 0);
    // Frames in which the script injects nothing.
    void QueueIdleFrames(int frames);
    // Frames of script still to play.
    int QueuedFrames() const { return static_cast<int>(m_Script.size()); }

    // Forgets every touch, button, key and queued event (the app lost focus).
    void Reset();

private:
    enum class EventKind { Touch, MouseMove, MouseButton, Key };
    struct Event {
        EventKind kind;
        int id = 0; // finger, button or key
        TouchPhase phase = TouchPhase::Began;
        Vector2 position;
        bool down = false;
    };
    using Batch = std::vector<Event>;

    struct FrameMarks; // what already changed this frame
    void BeginFrame();
    // False when the event must wait for a later frame.
    bool Apply(const Event& e, FrameMarks& marks);
    Touch* FindTouch(int fingerId);

    std::vector<Touch> m_Touches;
    Vector2 m_MousePosition;
    std::array<bool, kMouseButtons> m_Buttons{};
    std::array<bool, kMouseButtons> m_ButtonsDown{};
    std::array<bool, kMouseButtons> m_ButtonsUp{};
    std::array<bool, static_cast<int>(Key::Count)> m_Keys{};
    std::array<bool, static_cast<int>(Key::Count)> m_KeysDown{};
    std::array<bool, static_cast<int>(Key::Count)> m_KeysUp{};

    std::vector<Event> m_Pending;
    std::deque<Batch> m_Script;
};

} // namespace pf
