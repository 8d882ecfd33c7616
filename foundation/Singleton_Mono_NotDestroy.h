// Base of the managers that live for the whole run: like Singleton_Mono, and
// the object found first is renamed and kept across scene loads.
#pragma once

#include "foundation/Debug.h"
#include "foundation/SingletonFind.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeName.h"

template <class T> class Singleton_Mono_NotDestroy : public pf::Component {
public:
    static inline pf::Handle<T> instance;

    static T* GetI() {
        bool foundNow = false;
        T* found = FindSingleton(instance, foundNow);
        if (!found) {
            Debug::Log("An instance of " + pf::TypeName<T>() + " is needed in the scene, but there is none.");
            return nullptr;
        }
        if (foundNow) {
            found->Object().SetName("(DontSingleton) " + pf::TypeName<T>());
            found->GetEngine().MarkPersistent(found->Object());
        }
        return found;
    }

    // For subclasses to call when they wake: a second copy destroys itself.
    virtual void AwakeParent() {
        T* current = instance.Get();
        if (current && &current->Object() != &Object()) {
            Debug::Log("Same Manager Destroy : " + Object().Name());
            GetEngine().Destroy(Object());
        }
    }
    void OnDestroyParent() {}
};
