// The immediate-mode GUI pass: components call these from their OnGui hooks
// (the screen fade, developer buttons and labels). Each call adds a command to
// this frame's picture, which the front end draws over the interface and
// forgets at frame end; headless runs keep the commands and draw nothing.
//
// GUI space is pixels of the display with the origin at the top-left and y
// down, as window GUIs lay out. A lower depth draws on top; commands of the
// same depth draw in call order.
#pragma once

#include "platform/core/EngineModule.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/render/Texture.h"

#include <string>
#include <vector>

namespace pf {

class Engine;

class ImmediateGui : public EngineModule {
public:
    struct Command {
        enum class Kind { Texture, Label, Button };
        Kind kind = Kind::Texture;
        Rect rect;          // GUI space
        TexturePtr texture; // Texture: stretched over rect; nullptr draws the tint alone
        Color color;        // tint of a texture, colour of a text
        std::string text;   // Label and Button
        int depth = 0;
        int sequence = 0; // call order within the frame
    };

    explicit ImmediateGui(Engine& engine);
    // After the input module, so a button sees this frame's mouse.
    int Order() const override { return 50; }
    void OnInput() override;
    void OnFrameEnd() override { m_Commands.clear(); }

    void DrawTexture(const Rect& rect, TexturePtr texture, const Color& tint = Color::White(), int depth = 0);
    void Label(const Rect& rect, std::string text, const Color& color = Color::White(), int depth = 0);
    // Draws a button; true in the frame the left mouse button is released over
    // it after being pressed over it.
    bool Button(const Rect& rect, std::string label, int depth = 0);

    // The display size in GUI pixels.
    Vector2 ScreenSize() const;
    // A screen point (origin bottom-left, y up) in GUI space, and back.
    Vector2 ScreenToGui(const Vector2& screen) const;

    const std::vector<Command>& Commands() const { return m_Commands; }
    // This frame's commands bottom first: deepest first, then in call order.
    std::vector<const Command*> DrawOrder() const;

private:
    Command& Add(Command::Kind kind, const Rect& rect, int depth);
    void NotePress();

    Engine& m_Engine;
    std::vector<Command> m_Commands;
    Vector2 m_PressAt;      // GUI space
    bool m_Pressed = false; // the left button went down and is not yet released
};

} // namespace pf
