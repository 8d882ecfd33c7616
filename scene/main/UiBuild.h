// Small builders of interface elements for the scene code: rectangles,
// full-screen layers, labels and buttons with a label child.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

#include <string>

namespace pf {
class Button;
class Engine;
class RectTransform;
class SceneObject;
class Text;
class Transform;
} // namespace pf

namespace scene::ui_build {

pf::RectTransform& RectOf(pf::SceneObject& object);

// A rectangle of `size` centred on its parent's centre, moved by `pos`.
pf::SceneObject& MakeRect(pf::Engine& engine, const std::string& name, pf::Transform* parent,
                          pf::Vector2 size, pf::Vector2 pos = {});
// A rectangle stretched over the whole of its parent.
pf::SceneObject& FullScreen(pf::Engine& engine, const std::string& name, pf::Transform* parent);
// A centred label that takes no pointer hits.
pf::Text& MakeLabel(pf::Engine& engine, const std::string& name, pf::Transform* parent, pf::Vector2 size,
                    pf::Vector2 pos, int fontSize);
// A button with an image and a label child named `name` + "Label".
pf::Button& MakeButton(pf::Engine& engine, const std::string& name, pf::Transform* parent, pf::Vector2 size,
                       pf::Vector2 pos, int fontSize = 30);
// A full-screen image that catches the pointer (dimmers).
pf::Button& MakeDimmer(pf::Engine& engine, const std::string& name, pf::Transform* parent, pf::Color color);

} // namespace scene::ui_build
