#include "foundation/ShortcutExtensions.h"

#include "foundation/Debug.h"
#include "platform/core/SceneObject.h"

void ShortcutExtensions::SetActiveSelf(pf::SceneObject* object, bool active) {
    if (!object) {
        Debug::Log("SetActive Null GameObj :");
        return;
    }
    if (object->ActiveSelf() != active) object->SetActive(active);
}
