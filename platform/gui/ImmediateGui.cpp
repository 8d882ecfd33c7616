/*
 * Records the GUI calls of one frame as a list of commands and answers button clicks from the
 * mouse state that the Input module holds. The drawing calls go through Add, which appends to
 * m_Commands, and DrawOrder hands out pointers into that list sorted for painting. NotePress
 * remembers where the left button went down, so that Button can test both the press and the
 * release point in GUI space.
 */
#include "platform/gui/ImmediateGui.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Display.h"

#include <algorithm>

namespace pf {

ImmediateGui::ImmediateGui(Engine& engine) : m_Engine(engine) {
    // Made now, not from inside the engine's pass over its modules.
    engine.Module<Input>();
    engine.Module<Display>();
}

Vector2 ImmediateGui::ScreenSize() const {
    return m_Engine.Module<Display>().Size();
}

Vector2 ImmediateGui::ScreenToGui(const Vector2& screen) const {
    // Flips y about the display height: at 600 pixels high, y 100 becomes 500 and 500 becomes 100,
    // so one formula serves both directions.
    return {screen.x, ScreenSize().y - screen.y};
}

void ImmediateGui::OnInput() {
    NotePress();
}

void ImmediateGui::NotePress() {
    const Input& input = m_Engine.Module<Input>();
    if (input.MouseButtonDown(0)) {
        m_Pressed = true;
        m_PressAt = ScreenToGui(input.MousePosition());
    } else if (!input.MouseButton(0) && !input.MouseButtonUp(0)) {
        // Not cleared in the release frame itself, because Button still needs the press then.
        m_Pressed = false;
    }
}

// The reference is good only until the next Add, which may move the vector's storage.
ImmediateGui::Command& ImmediateGui::Add(Command::Kind kind, const Rect& rect, int depth) {
    Command& c = m_Commands.emplace_back();
    c.kind = kind;
    c.rect = rect;
    c.depth = depth;
    c.sequence = static_cast<int>(m_Commands.size()) - 1;
    return c;
}

void ImmediateGui::DrawTexture(const Rect& rect, TexturePtr texture, const Color& tint, int depth) {
    Command& c = Add(Command::Kind::Texture, rect, depth);
    c.texture = std::move(texture);
    c.color = tint;
}

void ImmediateGui::Label(const Rect& rect, std::string text, const Color& color, int depth) {
    Command& c = Add(Command::Kind::Label, rect, depth);
    c.text = std::move(text);
    c.color = color;
}

bool ImmediateGui::Button(const Rect& rect, std::string label, int depth) {
    Command& c = Add(Command::Kind::Button, rect, depth);
    c.text = std::move(label);
    c.color = Color::White();
    NotePress(); // a module made during this GUI pass missed the input phase
    const Input& input = m_Engine.Module<Input>();
    // The command is already recorded, so the button is drawn whatever this returns.
    if (!m_Pressed || !input.MouseButtonUp(0)) return false;
    return rect.Contains(m_PressAt) && rect.Contains(ScreenToGui(input.MousePosition()));
}

// The pointers aim into m_Commands: use them before another command is added or the frame ends.
std::vector<const ImmediateGui::Command*> ImmediateGui::DrawOrder() const {
    std::vector<const Command*> out;
    out.reserve(m_Commands.size());
    for (const Command& c : m_Commands)
        out.push_back(&c);
    std::stable_sort(out.begin(), out.end(),
                     [](const Command* a, const Command* b) { return a->depth > b->depth; });
    return out;
}

} // namespace pf
