/*
 * Switches scene objects on or off and writes button captions, returning without effect when the
 * object, button or text is absent.
 */
#include "foundation/ShortcutExtensions.h"

#include "foundation/Debug.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void ShortcutExtensions::SetActiveSelf(pf::SceneObject* object, bool active) {
    if (!object) {
        Debug::Log("SetActive Null GameObj :");
        return;
    }
    if (object->ActiveSelf() != active) object->SetActive(active);
}

namespace {
pf::Text* FindLabel(pf::SceneObject& object) {
    if (auto* text = object.Get<pf::Text>()) return text;
    for (pf::Transform* child : object.GetTransform().Children()) {
        // An inactive child is skipped with its whole subtree; the object the search starts from
        // is not tested.
        if (!child->Object().ActiveSelf()) continue;
        if (auto* text = FindLabel(child->Object())) return text;
    }
    return nullptr;
}
} // namespace

void ShortcutExtensions::SetLabel(pf::Button* button, const std::string& text) {
    // A null button is ignored silently, while a button without a label is logged.
    if (!button) return;
    pf::Text* label = FindLabel(button->Object());
    if (!label) {
        Debug::Log("SetLabel NullData : " + button->Name());
        return;
    }
    label->SetText(text);
}
