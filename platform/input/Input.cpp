/*
 * Turns queued device events and scripted gestures into a per-frame state of touches, mouse and
 * keys. Inject calls append to m_Pending, while Queue calls append one batch per frame to
 * m_Script. OnInput clears the previous frame's changes, puts the next script batch behind the
 * pending events and offers each event in order to Apply. An event that Apply refuses stays in
 * m_Pending for the next frame, and FrameMarks holds back later events of that source so their
 * order survives.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace pf {

// Lives for one OnInput pass. A changed finger has already had an event applied in this frame; a
// blocked source has an event waiting. Buttons and keys need no changed list, since their Down and
// Up arrays tell the same.
struct Input::FrameMarks {
    std::vector<int> changedFingers;
    std::vector<int> blockedFingers;
    std::array<bool, kMouseButtons> blockedButtons{};
    std::array<bool, static_cast<int>(Key::Count)> blockedKeys{};
    bool mouseBlocked = false;

    static bool Has(const std::vector<int>& v, int id) {
        return std::find(v.begin(), v.end(), id) != v.end();
    }
};

namespace {
// The Inject and Queue calls drop bad buttons through this check, which is what lets Apply index
// its arrays unchecked.
bool ValidButton(int button) {
    return button >= 0 && button < Input::kMouseButtons;
}
int KeyIndex(Key key) {
    return static_cast<int>(key);
}
bool ValidKey(Key key) {
    return KeyIndex(key) >= 0 && KeyIndex(key) < static_cast<int>(Key::Count);
}
} // namespace

Input::Input(Engine&) {}

// The pointer aims into m_Touches, so don't keep it past the next OnInput or Reset.
const Touch* Input::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) return nullptr;
    return &m_Touches[static_cast<std::size_t>(index)];
}

Touch* Input::FindTouch(int fingerId) {
    for (Touch& t : m_Touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

bool Input::MouseButton(int button) const {
    return ValidButton(button) && m_Buttons[static_cast<std::size_t>(button)];
}
bool Input::MouseButtonDown(int button) const {
    return ValidButton(button) && m_ButtonsDown[static_cast<std::size_t>(button)];
}
bool Input::MouseButtonUp(int button) const {
    return ValidButton(button) && m_ButtonsUp[static_cast<std::size_t>(button)];
}
bool Input::KeyHeld(Key key) const {
    return ValidKey(key) && m_Keys[static_cast<std::size_t>(KeyIndex(key))];
}
bool Input::KeyDown(Key key) const {
    return ValidKey(key) && m_KeysDown[static_cast<std::size_t>(KeyIndex(key))];
}
bool Input::KeyUp(Key key) const {
    return ValidKey(key) && m_KeysUp[static_cast<std::size_t>(KeyIndex(key))];
}

void Input::InjectTouch(TouchPhase phase, Vector2 position, int fingerId) {
    m_Pending.push_back({EventKind::Touch, fingerId, phase, position, false});
}
void Input::InjectMouseMove(Vector2 position) {
    // The id and phase are fillers here; Apply reads only the position of a mouse move.
    m_Pending.push_back({EventKind::MouseMove, 0, TouchPhase::Began, position, false});
}
void Input::InjectMouseButton(int button, bool down) {
    if (!ValidButton(button)) return;
    m_Pending.push_back({EventKind::MouseButton, button, TouchPhase::Began, {}, down});
}
void Input::InjectKey(Key key, bool down) {
    if (!ValidKey(key)) return;
    m_Pending.push_back({EventKind::Key, KeyIndex(key), TouchPhase::Began, {}, down});
}
// Both events are queued at once. Apply refuses the release in the frame that set KeyDown, so it
// lands one frame later. If the key was already held, the press changes nothing and the release
// can apply at once.
void Input::InjectKeyPress(Key key) {
    InjectKey(key, true);
    InjectKey(key, false);
}

void Input::QueueSwipe(Vector2 from, Vector2 to, int moveFrames, int fingerId) {
    // At least one move, which also keeps the division below from dividing by zero.
    moveFrames = std::max(moveFrames, 1);
    m_Script.push_back({{EventKind::Touch, fingerId, TouchPhase::Began, from, false}});
    for (int i = 1; i <= moveFrames; ++i) {
        // With 4 move frames t runs 0.25, 0.5, 0.75, 1, so the last move lands on the target. With
        // the begin and the end the swipe takes 6 frames.
        const float t = static_cast<float>(i) / static_cast<float>(moveFrames);
        m_Script.push_back(
            {{EventKind::Touch, fingerId, TouchPhase::Moved, LerpUnclamped(from, to, t), false}});
    }
    m_Script.push_back({{EventKind::Touch, fingerId, TouchPhase::Ended, to, false}});
}

void Input::QueueMouseDrag(Vector2 from, Vector2 to, int moveFrames, int button) {
    if (!ValidButton(button)) return;
    moveFrames = std::max(moveFrames, 1);
    // The move comes before the press in the same batch, so the frame that reports the button down
    // already reads the start position.
    m_Script.push_back({{EventKind::MouseMove, 0, TouchPhase::Began, from, false},
                        {EventKind::MouseButton, button, TouchPhase::Began, {}, true}});
    for (int i = 1; i <= moveFrames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moveFrames);
        m_Script.push_back({{EventKind::MouseMove, 0, TouchPhase::Began, LerpUnclamped(from, to, t), false}});
    }
    m_Script.push_back({{EventKind::MouseButton, button, TouchPhase::Began, {}, false}});
}

void Input::QueueIdleFrames(int frames) {
    // An empty batch still uses up one frame of the script when OnInput takes it.
    for (int i = 0; i < frames; ++i)
        m_Script.emplace_back();
}

// Held buttons and touches vanish without an Up or an Ended being reported. The mouse position is
// kept.
void Input::Reset() {
    m_Touches.clear();
    m_Buttons = {};
    m_ButtonsDown = {};
    m_ButtonsUp = {};
    m_Keys = {};
    m_KeysDown = {};
    m_KeysUp = {};
    m_Pending.clear();
    m_Script.clear();
}

void Input::BeginFrame() {
    // Finished touches must go before the phases are reset below, or they would turn Stationary
    // and stay in the list.
    std::erase_if(m_Touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
    });
    for (Touch& t : m_Touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::Zero();
    }
    m_ButtonsDown = {};
    m_ButtonsUp = {};
    m_KeysDown = {};
    m_KeysUp = {};
}

// True means the event is done with, also when it had no effect; returning false for such an event
// would keep it in the queue for good.
bool Input::Apply(const Event& e, FrameMarks& marks) {
    switch (e.kind) {
    case EventKind::Touch: {
        if (FrameMarks::Has(marks.blockedFingers, e.id)) return false;
        Touch* touch = FindTouch(e.id);
        const bool changed = FrameMarks::Has(marks.changedFingers, e.id);
        switch (e.phase) {
        case TouchPhase::Began:
            // A finger that ended in this frame can't begin again until the next, so the Ended is
            // seen first.
            if (changed) return false;
            if (!touch) {
                m_Touches.push_back({e.id, e.position, {}, TouchPhase::Began});
            } else { // a begin without an end: start over
                *touch = {e.id, e.position, {}, TouchPhase::Began};
            }
            break;
        case TouchPhase::Moved:
            if (!touch) return true; // a finger we never saw go down
            // Moves merge only with an earlier Moved. After a Began in the same frame the move
            // waits, so Began is not overwritten.
            if (changed && touch->phase != TouchPhase::Moved) return false;
            // Summed over merged moves: from x 10 to 14 and then to 20 gives 4 + 6 = 10 for the
            // frame.
            touch->deltaPosition += e.position - touch->position;
            touch->position = e.position;
            touch->phase = TouchPhase::Moved;
            break;
        case TouchPhase::Stationary:
            return true;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            if (!touch) return true;
            // An end also waits behind a move of the same frame, so the Moved can be read before
            // the touch finishes.
            if (changed) return false;
            touch->deltaPosition += e.position - touch->position;
            touch->position = e.position;
            touch->phase = e.phase;
            break;
        }
        if (!changed) marks.changedFingers.push_back(e.id);
        return true;
    }
    case EventKind::MouseMove:
        if (marks.mouseBlocked) return false;
        m_MousePosition = e.position;
        return true;
    case EventKind::MouseButton: {
        const auto b = static_cast<std::size_t>(e.id);
        // A set Down or Up flag means this button has already changed in this frame. A second
        // change would show both flags at once.
        if (marks.blockedButtons[b] || m_ButtonsDown[b] || m_ButtonsUp[b]) return false;
        // Repeating the present state is dropped and raises no Down or Up.
        if (m_Buttons[b] == e.down) return true;
        m_Buttons[b] = e.down;
        (e.down ? m_ButtonsDown : m_ButtonsUp)[b] = true;
        return true;
    }
    case EventKind::Key: {
        const auto k = static_cast<std::size_t>(e.id);
        if (marks.blockedKeys[k] || m_KeysDown[k] || m_KeysUp[k]) return false;
        if (m_Keys[k] == e.down) return true;
        m_Keys[k] = e.down;
        (e.down ? m_KeysDown : m_KeysUp)[k] = true;
        return true;
    }
    }
    return true;
}

void Input::OnInput() {
    BeginFrame();
    if (!m_Script.empty()) {
        // Taken out before pop_front destroys it, then placed after the pending events so that
        // those go first.
        Batch batch = std::move(m_Script.front());
        m_Script.pop_front();
        m_Pending.insert(m_Pending.end(), batch.begin(), batch.end());
    }
    FrameMarks marks;
    std::vector<Event> waiting;
    for (const Event& e : m_Pending) {
        if (Apply(e, marks)) continue;
        waiting.push_back(e);
        // Later events of the same source keep their order behind this one.
        switch (e.kind) {
        case EventKind::Touch:
            marks.blockedFingers.push_back(e.id);
            break;
        case EventKind::MouseMove:
            marks.mouseBlocked = true;
            break;
        case EventKind::MouseButton:
            marks.blockedButtons[static_cast<std::size_t>(e.id)] = true;
            // Moves wait behind the button too. For a press at A, a release and a move to B queued
            // together, the press frame still reads A.
            marks.mouseBlocked = true;
            break;
        case EventKind::Key:
            marks.blockedKeys[static_cast<std::size_t>(e.id)] = true;
            break;
        }
    }
    // The refused events keep their order and are the first ones tried in the next frame.
    m_Pending = std::move(waiting);
}

} // namespace pf
