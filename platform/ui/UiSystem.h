// The interface's engine module: the screen size the canvases fit, the draw
// and hit order of every graphic, and the routing of one pointer to the
// top-most element under it (down, up, click, enter, exit, drag). The front end
// feeds it pointer positions; tests drive the same path by position or by an
// element's name. A global switch turns all interface input off.
//
// Screen points are pixels with the origin at the bottom-left and y up. Call
// the pointer functions on the main thread, between frames or inside one; with
// the input module present, its first finger and left mouse button are routed
// here in every frame's input phase.
#pragma once

#include "platform/core/EngineModule.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector2.h"
#include "platform/ui/PointerEvents.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pf {

class Canvas;
class Engine;
class Graphic;
class InputField;
class SceneObject;

class UiSystem : public EngineModule {
public:
    explicit UiSystem(Engine& engine) : m_Engine(engine) {}
    // After the input module, whose first finger (or left mouse button) it
    // routes each frame when that module is present.
    int Order() const override { return -90; }
    void OnInput() override;

    Vector2 ScreenSize() const { return m_ScreenSize; }
    // Refits every root canvas.
    void SetScreenSize(const Vector2& size);

    // While off, pointer and text input reach no element.
    bool InputEnabled() const { return m_InputEnabled; }
    void SetInputEnabled(bool on);

    float DragThreshold() const { return m_DragThreshold; }
    void SetDragThreshold(float pixels) { m_DragThreshold = pixels; }

    // Every graphic that draws, bottom first: canvases by sort order, then
    // each canvas's tree depth first (a child over its parent, later siblings
    // over earlier ones).
    std::vector<Graphic*> DrawList() const;
    // The top-most graphic that takes the pointer at this point, or nothing.
    Graphic* Raycast(const Vector2& screen) const;

    // --- pointer input ---
    void PointerDown(const Vector2& screen);
    void PointerMove(const Vector2& screen);
    void PointerUp(const Vector2& screen);
    void Click(const Vector2& screen);
    // Press, move in steps, release.
    void Drag(const Vector2& from, const Vector2& to, int steps = 4);
    bool IsPressed() const { return m_Pressed; }
    SceneObject* Hovered() const { return m_Hovered.Get(); }

    // --- by element name (the first active object of that name) ---
    // Clicks at the element's centre; true when the pointer landed on it (on
    // it or one of its children), false when it is missing, off, or covered.
    bool Click(std::string_view name);
    bool Drag(std::string_view name, const Vector2& delta, int steps = 4);
    // Where an element's centre is on screen; false when there is no such element.
    bool ScreenPointOf(std::string_view name, Vector2& out) const;

    // --- kept by the graphics and canvases themselves while they are on ---
    void RegisterGraphic(Graphic& g);
    void UnregisterGraphic(Graphic& g);
    void RegisterCanvas(Canvas& c);
    void UnregisterCanvas(Canvas& c);

    // --- text input, to the focused input field ---
    InputField* Focused() const { return m_Focused.Get(); }
    void Focus(InputField* field);
    void TypeText(std::string_view utf8);
    void Backspace();
    void Submit();

private:
    void Visit(const SceneObject& o, const Canvas& root, std::vector<Graphic*>& out) const;
    void UpdateHover(SceneObject* hit, PointerEventData& e);
    void CancelPress();
    SceneObject* HitObject(const Vector2& screen) const;

    Engine& m_Engine;
    Vector2 m_ScreenSize{720.f, 1280.f};
    bool m_InputEnabled = true;
    float m_DragThreshold = 10.f;

    bool m_Pressed = false;
    PointerEventData m_Event;
    Handle<SceneObject> m_PressTarget;
    Handle<SceneObject> m_DragTarget;
    Handle<SceneObject> m_Hovered;
    Handle<InputField> m_Focused;
    Vector2 m_LastMouse{-1.f, -1.f};
    std::unordered_map<const SceneObject*, std::vector<Graphic*>> m_Graphics; // the running ones
    std::unordered_map<const SceneObject*, Canvas*> m_CanvasOf;
    std::vector<Canvas*> m_Canvases;
    bool m_TouchDown = false;
};

} // namespace pf
