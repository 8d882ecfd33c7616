/*
 * Tracks copies in one list of entries that holds both spawned and free ones, told apart by a
 * flag. Spawn takes the first free entry with the template's name, or copies the template and
 * records its local placement for later reuse. Despawn clears the flag and leaves the entry in the
 * list.
 */
#include "platform/ui/ObjectPool.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/log/EngineLog.h"

#include <algorithm>

namespace pf {

ObjectPool::Entry* ObjectPool::Find(const SceneObject& object) {
    for (Entry& e : m_Entries)
        if (e.object.Get() == &object) return &e;
    return nullptr;
}

SceneObject* ObjectPool::Spawn(const Template& t, Transform* parent) {
    // Entries whose object is gone are dropped first, so the loop below can dereference each
    // handle.
    std::erase_if(m_Entries, [](const Entry& e) { return !e.object; });
    for (Entry& e : m_Entries) {
        // Copies are matched by template name alone, so two templates sharing a name share their
        // free copies.
        if (e.spawned || e.templateName != t.name) continue;
        SceneObject& o = *e.object;
        e.spawned = true;
        o.GetTransform().SetParent(parent, false);
        // The placement recorded at creation undoes whatever the last user did to position,
        // rotation or scale.
        o.GetTransform().SetLocalPosition(e.position);
        o.GetTransform().SetLocalRotation(e.rotation);
        o.GetTransform().SetLocalScale(e.scale);
        // Switched on last, once parent and placement are set.
        o.SetActive(true);
        return &o;
    }
    SceneObject* o = t.Copy(GetEngine(), parent);
    if (!o) return nullptr;
    const Transform& tr = o->GetTransform();
    m_Entries.push_back(
        {t.name, Handle<SceneObject>(o), true, tr.LocalPosition(), tr.LocalRotation(), tr.LocalScale()});
    if (!o->ActiveSelf()) o->SetActive(true);
    return o;
}

bool ObjectPool::Despawn(SceneObject& object) {
    Entry* e = Find(object);
    // The flag test also turns away a second Despawn of the same object.
    if (!e || !e->spawned) {
        EngineLog::Warning("Pool " + Object().Name() + " did not hand out " + object.Name());
        return false;
    }
    e->spawned = false;
    object.SetActive(false);
    object.GetTransform().SetParent(&GetTransform(), false);
    return true;
}

bool ObjectPool::IsSpawned(const SceneObject& object) const {
    return std::any_of(m_Entries.begin(), m_Entries.end(),
                       [&](const Entry& e) { return e.object.Get() == &object && e.spawned; });
}

std::size_t ObjectPool::SpawnedCount(const std::string& name) const {
    return static_cast<std::size_t>(std::count_if(m_Entries.begin(), m_Entries.end(), [&](const Entry& e) {
        // Entries of destroyed objects can linger until the next Spawn, so the handle is tested
        // too.
        return e.object && e.spawned && e.templateName == name;
    }));
}

std::size_t ObjectPool::FreeCount(const std::string& name) const {
    return static_cast<std::size_t>(std::count_if(m_Entries.begin(), m_Entries.end(), [&](const Entry& e) {
        return e.object && !e.spawned && e.templateName == name;
    }));
}

} // namespace pf
