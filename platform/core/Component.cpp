/*
 * Forwards a component's requests to its object and engine, naming the component as owner of its
 * routines and invokes so they can be ended together. The calls go through m_Object, which is set
 * when the engine attaches the component, so they cannot be used in a component's constructor.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace pf {

Transform& Component::GetTransform() const {
    return m_Object->GetTransform();
}
Engine& Component::GetEngine() const {
    return m_Object->GetEngine();
}
const std::string& Component::Name() const {
    return m_Object->Name();
}

void Component::SetEnabled(bool enabled) {
    GetEngine().SetComponentEnabled(*this, enabled);
}

// Returns 0 when nothing was started. Only the object's state counts: a disabled component on an
// active object can still start routines.
RoutineId Component::StartRoutine(Routine routine) {
    // A switched-off object runs no routines.
    if (!m_Object->ActiveInHierarchy() || !IsAlive()) return 0;
    return GetEngine().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    GetEngine().Routines().Stop(id);
}
void Component::StopAllRoutines() {
    GetEngine().Routines().StopAllOf(this);
}

// The 0 passed as the repeat time is the only difference from InvokeRepeating.
InvokeId Component::Invoke(float delay, std::function<void()> fn, std::string tag) {
    return GetEngine().Invokes().Invoke(this, delay, std::move(fn), 0, std::move(tag));
}

InvokeId Component::InvokeRepeating(float delay, float repeat, std::function<void()> fn, std::string tag) {
    return GetEngine().Invokes().Invoke(this, delay, std::move(fn), repeat, std::move(tag));
}

void Component::CancelInvoke(const std::string& tag) {
    GetEngine().Invokes().CancelTagged(this, tag);
}
void Component::CancelInvokes() {
    GetEngine().Invokes().CancelAllOf(this);
}
bool Component::IsInvoking() const {
    return GetEngine().Invokes().HasPendingOf(this);
}

} // namespace pf
