// What a tween animates, for the per-target queries and for liveness. The key
// is any pointer identity (a transform, a component, a material); a scene
// object or component target is also watched, so a tween whose target has
// been destroyed is killed without touching it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

#include <memory>

namespace pf {

struct TweenTarget {
    const void* key = nullptr;
    // The scene object the target belongs to, so killing or pausing by object
    // reaches the tweens of all its components.
    const void* object = nullptr;
    std::weak_ptr<LifeToken> life;
    bool watched = false;

    TweenTarget() = default;
    // Identity only: nothing tells the engine when it goes away.
    static TweenTarget Key(const void* key) {
        TweenTarget t;
        t.key = key;
        return t;
    }
    static TweenTarget Of(const Component& component) {
        TweenTarget t;
        t.key = &component;
        t.object = &component.Object();
        t.life = component.GetLifetime().Watch();
        t.watched = true;
        return t;
    }
    static TweenTarget Of(const SceneObject& object) {
        TweenTarget t;
        t.key = &object;
        t.object = &object;
        t.life = object.GetLifetime().Watch();
        t.watched = true;
        return t;
    }
    bool IsGone() const { return watched && life.expired(); }
    bool Matches(const void* k) const { return k != nullptr && (k == key || k == object); }
};

} // namespace pf
