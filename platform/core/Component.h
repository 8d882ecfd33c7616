// A component: behaviour attached to a scene object. The engine calls its
// hooks in a fixed order; see Engine.h for the lifecycle.
#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/RoutineRunner.h"
#include "platform/core/Scheduler.h"

#include <functional>
#include <string>

namespace pf {

class Collider;
class Engine;
class SceneObject;
class Transform;
struct Collision;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *m_Object; }
    Transform& GetTransform() const;
    Engine& GetEngine() const;
    const std::string& Name() const;

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return m_Running; }
    bool IsAlive() const { return m_Lifetime.IsAlive(); }
    bool HasStarted() const { return m_Started; }
    const Lifetime& GetLifetime() const { return m_Lifetime; }

    // --- timed work owned by this component ---
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    InvokeId Invoke(float delay, std::function<void()> fn, std::string tag = {});
    InvokeId InvokeRepeating(float delay, float repeat, std::function<void()> fn, std::string tag = {});
    void CancelInvoke(const std::string& tag);
    void CancelInvokes();
    bool IsInvoking() const;

    // --- hooks ---
    virtual void OnWake() {}
    virtual void OnEnabled() {}
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnLateFrame() {}
    virtual void OnGui() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnAppPause(bool paused) {}
    virtual void OnAppFocus(bool focused) {}
    virtual void OnCollisionBegin(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionEnd(const Collision& collision) {}
    virtual void OnTriggerBegin(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerEnd(Collider& other) {}

private:
    friend class Engine;
    friend class SceneObject;

    SceneObject* m_Object = nullptr;
    Lifetime m_Lifetime;
    bool m_Enabled = true;
    bool m_Woken = false;
    bool m_Started = false;
    bool m_Running = false; // enabled hooks delivered (OnEnabled called, OnDisabled not yet)
    bool m_Destroying = false;
    std::size_t m_DispatchIndex = 0; // in the engine's creation-order list
};

} // namespace pf
