// Copies a template from the object pool under a parent and hands back one of
// its components.
#pragma once

#include "foundation/Debug.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/text/CompositeFormat.h"
#include "platform/ui/ObjectPool.h"

#include <string>

// Spawns an object from a pool and returns its component T, with the object named and active, or
// null. An object that lacks the component goes back to the pool, so the caller has nothing to
// return after a null result.
class EXSpawnPool {
public:
    template <class T>
    static T* CloneSpawnPoolCom(pf::ObjectPool& pool, const pf::Template& templ, const std::string& name,
                                const std::string& prefix, pf::Transform* parent) {
        pf::SceneObject* spawned = pool.Spawn(templ, parent);
        if (!spawned) return nullptr;
        T* component = spawned->Get<T>();
        if (!component) {
            Debug::Log(pf::FormatComposite("CloneSpawnPoolCom Null : {0}, {1}", {templ.name, name}));
            pool.Despawn(*spawned);
            return nullptr;
        }
        // Naming waits until the component is known to exist, so a rejected object goes back
        // without the new name.
        spawned->SetName(prefix + name);
        spawned->SetActive(true);
        return component;
    }
};
