// The shared search of the singleton bases: the cached instance, or the first
// active object of the type in the loaded scenes (cached when found).
#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Handle.h"

template <class T> T* FindSingleton(pf::Handle<T>& cache, bool& foundNow) {
    foundNow = false;
    if (T* cached = cache.Get()) return cached;
    pf::Engine* engine = pf::Engine::Current();
    T* found = engine ? engine->Find<T>() : nullptr;
    if (found) {
        cache = found;
        foundNow = true;
    }
    return found;
}
