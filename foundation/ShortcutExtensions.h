// Small scene-object shortcuts.
#pragma once

namespace pf {
class SceneObject;
}

class ShortcutExtensions {
public:
    // Switches only when the state differs, so no enable or disable hook runs for nothing.
    static void SetActiveSelf(pf::SceneObject* object, bool active);
};
