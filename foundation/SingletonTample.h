// Generic plain singletons (not scene components).
#pragma once

#include "foundation/Debug.h"
#include "platform/core/TypeName.h"

#include <memory>

// Created with its default constructor on first GetI.
template <class T> class SingletonTample {
public:
    virtual ~SingletonTample() = default;
    // GetI does not call this hook, so code that relies on it has to call it on the instance.
    virtual void SingletoneInit() {}

    static T* GetI() {
        if (!s_Instance) {
            // The pointer is set only after the constructor returns, so a constructor of T that
            // calls GetI would recurse.
            s_Instance = std::make_unique<T>();
            if (!s_Instance)
                Debug::Log("An instance of " + pf::TypeName<T>() +
                           " is needed in the scene, but there is none.");
        }
        return s_Instance.get();
    }

protected:
    static inline std::unique_ptr<T> s_Instance;
};

// Made only by CreateInstance, cleared by DestroyInstance.
template <class T> class SingletonCreateTample {
public:
    virtual ~SingletonCreateTample() = default;
    virtual void Init() {}

    static T* GetI() {
        if (!s_Instance)
            Debug::Log("An instance of " + pf::TypeName<T>() + " is needed in the scene, but there is none.");
        // Null before CreateInstance and after DestroyInstance, so callers must check.
        return s_Instance.get();
    }
    // A second call logs and hands back the existing object unchanged.
    static T* CreateInstance() {
        if (!s_Instance)
            s_Instance = std::make_unique<T>();
        else
            Debug::Log(" Twice Create SingleTon " + pf::TypeName<T>() +
                       " is needed in the scene, but there is none.");
        return s_Instance.get();
    }
    // Pointers fetched earlier dangle after this; a later CreateInstance builds a new object.
    static void DestroyInstance() { s_Instance.reset(); }

protected:
    static inline std::unique_ptr<T> s_Instance;
};
