// Keeps copies of templates for reuse. Spawn hands out a free copy of the
// template (or makes one) under a parent, switched on and placed as the
// template made it; Despawn switches it off and parks it under the pool's own
// object until it is spawned again.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Template.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <string>
#include <vector>

namespace pf {

class ObjectPool : public Component {
public:
    SceneObject* Spawn(const Template& t, Transform* parent);
    // False (and a log line) for an object this pool did not hand out.
    bool Despawn(SceneObject& object);
    bool IsSpawned(const SceneObject& object) const;
    std::size_t SpawnedCount(const std::string& templateName) const;
    std::size_t FreeCount(const std::string& templateName) const;

private:
    struct Entry {
        std::string templateName;
        Handle<SceneObject> object;
        bool spawned = false;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    Entry* Find(const SceneObject& object);
    std::vector<Entry> m_Entries;
};

} // namespace pf
