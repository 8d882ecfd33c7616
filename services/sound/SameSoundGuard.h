// The same-sound guard of the sound managers: a sound asked for again within
// `minDelay` seconds of its last start is dropped, and a dropped call leaves
// the last start where it was. Times are per SOUND_NAME.
#pragma once

#include "services/sound/SOUND_NAME.h"

#include <map>

// True when the sound may start now (its start time is then `now`). A sound
// without a time gets 0 first and `*missing` is set, so the caller can log it.
inline bool PassSameSoundGuard(std::map<SOUND_NAME, float>& starts, SOUND_NAME name, float now,
                               float minDelay, bool* missing = nullptr) {
    auto it = starts.find(name);
    if (missing) *missing = it == starts.end();
    if (it == starts.end()) it = starts.emplace(name, 0.f).first;
    if (now < it->second + minDelay) return false;
    it->second = now;
    return true;
}
