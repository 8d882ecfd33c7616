// A weak reference to a tween: it reads empty once the tween is killed (or has
// completed with auto-kill on), and every control call on an empty handle does
// nothing, so a field can be killed before a new tween is stored in it without
// a check.
#pragma once

#include "platform/tween/Tween.h"

#include <memory>

namespace pf {

class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(Tween& tween) : m_Tween(&tween), m_Life(tween.GetLifetime().Watch()) {}

    Tween* Get() const { return m_Life.expired() ? nullptr : m_Tween; }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsActive() const { return Get() != nullptr; }
    bool IsPlaying() const {
        Tween* t = Get();
        return t && t->IsPlaying();
    }
    void Reset() {
        m_Tween = nullptr;
        m_Life.reset();
    }

    // Clears the handle first, so a completion callback may store a new tween in it.
    void Kill(bool complete = false) {
        Tween* t = Get();
        Reset();
        if (t) t->Kill(complete);
    }
    void Pause() {
        if (Tween* t = Get()) t->Pause();
    }
    void Play() {
        if (Tween* t = Get()) t->Play();
    }
    void Restart(bool includeDelay = true) {
        if (Tween* t = Get()) t->Restart(includeDelay);
    }

    bool operator==(const TweenHandle& other) const { return Get() == other.Get(); }

private:
    Tween* m_Tween = nullptr;
    std::weak_ptr<LifeToken> m_Life;
};

} // namespace pf
