/*
 * Builds interface elements for the scene code as objects whose transform is a RectTransform.
 * MakeRect is the base of the other builders: FullScreen stretches its result over the parent, and
 * MakeLabel, MakeButton and MakeDimmer add components to such a rectangle. Callers get a reference
 * to the main part and set the rest, such as a label's text, themselves.
 */
#include "scene/main/UiBuild.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <memory>

namespace scene::ui_build {

// The cast is unchecked, so the object must have been created with a RectTransform, as MakeRect
// does.
pf::RectTransform& RectOf(pf::SceneObject& object) {
    return static_cast<pf::RectTransform&>(object.GetTransform());
}

pf::SceneObject& MakeRect(pf::Engine& engine, const std::string& name, pf::Transform* parent,
                          pf::Vector2 size, pf::Vector2 pos) {
    pf::SceneObject& o = engine.CreateObject(name, parent, std::make_unique<pf::RectTransform>());
    RectOf(o).SetSizeDelta(size);
    RectOf(o).SetAnchoredPosition(pos);
    return o;
}

pf::SceneObject& FullScreen(pf::Engine& engine, const std::string& name, pf::Transform* parent) {
    pf::SceneObject& o = MakeRect(engine, name, parent, {0.f, 0.f});
    RectOf(o).SetAnchors({0.f, 0.f}, {1.f, 1.f});
    // With the anchors on the parent's corners the size counts as a difference from the parent's,
    // so zero fits it exactly.
    RectOf(o).SetSizeDelta({0.f, 0.f});
    RectOf(o).SetAnchoredPosition({0.f, 0.f});
    return o;
}

pf::Text& MakeLabel(pf::Engine& engine, const std::string& name, pf::Transform* parent, pf::Vector2 size,
                    pf::Vector2 pos, int fontSize) {
    pf::Text& text = MakeRect(engine, name, parent, size, pos).Add<pf::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(pf::Text::Anchor::MiddleCenter);
    // In MakeButton the label covers its whole button; if it took hits, it would lie between the
    // pointer and the button's image.
    text.SetRaycastTarget(false);
    return text;
}

pf::Button& MakeButton(pf::Engine& engine, const std::string& name, pf::Transform* parent, pf::Vector2 size,
                       pf::Vector2 pos, int fontSize) {
    pf::SceneObject& o = MakeRect(engine, name, parent, size, pos);
    o.Add<pf::Image>();
    pf::Text& label = MakeLabel(engine, name + "Label", &o.GetTransform(), size, {}, fontSize);
    label.SetColor({0.1f, 0.1f, 0.1f, 1.f});
    return o.Add<pf::Button>();
}

pf::Button& MakeDimmer(pf::Engine& engine, const std::string& name, pf::Transform* parent, pf::Color color) {
    pf::SceneObject& o = FullScreen(engine, name, parent);
    o.Add<pf::Image>().SetColor(color);
    return o.Add<pf::Button>();
}

} // namespace scene::ui_build
