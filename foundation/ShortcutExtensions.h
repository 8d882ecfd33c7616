// Small scene-object shortcuts.
#pragma once

#include <string>

namespace pf {
class Button;
class SceneObject;
} // namespace pf

class ShortcutExtensions {
public:
    // Switches only when the state differs, so no enable or disable hook runs for nothing.
    static void SetActiveSelf(pf::SceneObject* object, bool active);
    // Sets the first text label on the button's object or, depth first, among
    // its active children.
    static void SetLabel(pf::Button* button, const std::string& text);
};
