// Base of the scene managers: GetI finds the one object of the managed type in
// the loaded scenes on first use and caches it (a destroyed one is looked for
// again). With no such object it logs and returns nothing.
#pragma once

#include "foundation/Debug.h"
#include "foundation/SingletonFind.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Handle.h"
#include "platform/core/TypeName.h"

template <class T> class Singleton_Mono : public pf::Component {
public:
    static inline pf::Handle<T> instance;

    static T* GetI() {
        bool foundNow = false;
        T* found = FindSingleton(instance, foundNow);
        if (!found)
            Debug::Log("-- An instance of : " + pf::TypeName<T>() +
                       "\n is needed in the scene, but there is none.");
        return found;
    }
};
