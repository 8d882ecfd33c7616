// A scene object: a name, a tag, a layer, an active switch, one transform and
// any number of components, owned by the engine. Game code refers to it
// through Handle<SceneObject>.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pf {

class Engine;
class Scene;

class SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() const { return *m_Transform; }
    Engine& GetEngine() const { return *m_Engine; }
    Scene* GetScene() const { return m_Scene; }
    bool IsAlive() const { return m_Lifetime.IsAlive(); }
    bool IsDestroying() const { return m_Destroying; }
    const Lifetime& GetLifetime() const { return m_Lifetime; }

    // Adds a component; it wakes at once when the object is active (unless
    // wakes are batched, see Engine::WakeBatch).
    template <class T, class... Args> T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    // First component of type T on this object.
    template <class T> T* Get() const {
        for (const auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_Destroying) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetAll() const {
        std::vector<T*> out;
        for (const auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_Destroying) out.push_back(t);
        return out;
    }
    // This object first, then its children depth first; inactive ones only when asked.
    template <class T> T* GetInChildren(bool includeInactive = false) const {
        if (includeInactive || m_ActiveInHierarchy)
            if (T* t = Get<T>()) return t;
        for (Transform* child : m_Transform->Children())
            if (T* t = child->Object().GetInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> void GetAllInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !m_ActiveInHierarchy) return;
        for (T* t : GetAll<T>())
            out.push_back(t);
        for (Transform* child : m_Transform->Children())
            child->Object().GetAllInChildren<T>(out, includeInactive);
    }
    template <class T> T* GetInParent() const {
        for (const Transform* t = m_Transform; t; t = t->Parent())
            if (T* c = t->Object().Get<T>()) return c;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

private:
    friend class Engine;
    SceneObject(Engine& engine, Scene* scene, std::string name);
    void Attach(std::unique_ptr<Component> component);

    Engine* m_Engine;
    Scene* m_Scene;
    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_Destroying = false;
    std::size_t m_Index = 0; // in the engine's creation-order list
    Lifetime m_Lifetime;
    Transform* m_Transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_Components; // [0] is the transform
};

} // namespace pf
