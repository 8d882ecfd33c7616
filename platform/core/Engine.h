// The engine of one run: scenes and their objects, the clocks, delayed calls,
// timed routines, the random source, the key-value store and the modules
// (physics, tweens, input, audio, UI). Tests make a fresh engine each; static
// helpers reach the current one through Engine::Current().
//
// Lifecycle of a component
// - OnWake: once, when it is added to an object that is active in the hierarchy
//   (or when its object first becomes active). Inside a WakeBatch, wakes wait
//   for the batch to end and then run in creation order, so a scene builder can
//   set every link before anything wakes.
// - OnEnabled: right after OnWake, and each time it or its object is switched
//   back on. OnDisabled: each time it or its object is switched off, and before
//   OnDestroyed.
// - OnStart: once, before the component's first per-frame or physics-step hook,
//   at the next start point of the frame (frame begin, and again before the
//   per-frame hooks); a component switched off before then starts when switched on.
// - Switching an object off stops the timed routines of its components.
//
// The frame, in this order
//   1. pending starts
//   2. physics steps for the scaled time that passed (capped by the maximum
//      frame time); each step: OnPhysicsStep hooks, then the modules'
//      OnPhysicsSimulate (simulate, deliver contacts)
//   3. modules: OnInput
//   4. pending starts; OnFrame hooks
//   5. due invokes, then timed routines
//   6. modules: OnTweens
//   7. OnLateFrame hooks
//   8. OnGui hooks, modules: OnGui, then OnDraw
//   9. frame-end destroys, modules: OnFrameEnd
// Components added during a phase get their hooks from the next frame on.
#pragma once

#include "platform/core/EngineModule.h"
#include "platform/core/FrameClock.h"
#include "platform/core/RoutineRunner.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Template.h"
#include "platform/core/WallClock.h"
#include "platform/math/Random.h"
#include "platform/storage/KeyValueStore.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace pf {

class Engine {
public:
    explicit Engine(std::uint32_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine most recently made (and not yet destroyed).
    static Engine* Current();
    void MakeCurrent();

    // --- time ---
    FrameClock& Clock() { return m_Clock; }
    const FrameClock& Clock() const { return m_Clock; }
    Scheduler& Invokes() { return m_Scheduler; }
    RoutineRunner& Routines() { return m_Routines; }
    Random& Rand() { return m_Random; }

    // Runs one frame of `realDelta` seconds.
    void Frame(float realDelta);
    void RunFrames(int count, float realDelta);
    void RequestQuit() { m_QuitRequested = true; }
    bool QuitRequested() const { return m_QuitRequested; }
    // Forwards the app going to / returning from the background.
    void SetAppPaused(bool paused);
    void SetAppFocus(bool focused);

    // Local date and time in ticks (see WallClock.h); the system clock unless replaced.
    std::int64_t WallClockTicks() const { return m_WallClock ? m_WallClock() : SystemLocalNowTicks(); }
    void SetWallClock(WallClockSource source) { m_WallClock = std::move(source); }

    // --- storage ---
    KeyValueStore& Store() { return *m_Store; }
    void SetStore(std::unique_ptr<KeyValueStore> store);

    // --- scenes and objects ---
    Scene& ActiveScene() { return *m_ActiveScene; }
    Scene& CreateScene(const std::string& name);
    void SetActiveScene(Scene& scene);
    Scene* FindScene(const std::string& name);
    // Destroys the objects of every non-persistent scene at once.
    void UnloadScene(Scene& scene);
    // Moves a root object (and its children) into the persistent scene.
    void MarkPersistent(SceneObject& object);
    Scene& PersistentScene() { return *m_PersistentScene; }

    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    // The same with a transform of a derived kind (an interface rectangle).
    SceneObject& CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform);

    // Scene builders by name; LoadScene replaces every non-persistent scene at frame end.
    void RegisterSceneBuilder(const std::string& name, std::function<void(Engine&)> builder);
    void LoadScene(const std::string& name);
    // Loads now (outside a frame, or when the caller knows it is safe).
    void LoadSceneNow(const std::string& name);
    // Destroys at frame end (children with it).
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // Runs the destroy hooks now; handles read empty at once.
    void DestroyNow(SceneObject& object);

    template <class T> T* Find() const {
        for (const auto& o : m_Objects)
            if (o && o->m_ActiveInHierarchy && !o->m_Destroying)
                if (T* t = o->Get<T>()) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& o : m_Objects)
            if (o && !o->m_Destroying && (includeInactive || o->m_ActiveInHierarchy))
                for (T* t : o->GetAll<T>())
                    out.push_back(t);
        return out;
    }
    SceneObject* FindObject(std::string_view name, bool includeInactive = false) const;
    std::size_t ObjectCount() const;

    // --- templates ---
    void RegisterTemplate(const std::string& name, Template::Factory factory);
    Template GetTemplate(const std::string& name) const;

    // --- wakes ---
    class WakeBatch {
    public:
        explicit WakeBatch(Engine& engine) : m_Engine(engine) { ++m_Engine.m_WakeBatchDepth; }
        ~WakeBatch() { m_Engine.EndWakeBatch(); }
        WakeBatch(const WakeBatch&) = delete;
        WakeBatch& operator=(const WakeBatch&) = delete;

    private:
        Engine& m_Engine;
    };

    // --- modules ---
    template <class M> M& Module() {
        auto it = m_ModuleIndex.find(std::type_index(typeid(M)));
        if (it != m_ModuleIndex.end()) return static_cast<M&>(*it->second);
        auto module = std::make_unique<M>(*this);
        M& ref = *module;
        AddModule(std::type_index(typeid(M)), std::move(module));
        return ref;
    }
    template <class M> M* FindModule() const {
        auto it = m_ModuleIndex.find(std::type_index(typeid(M)));
        return it == m_ModuleIndex.end() ? nullptr : static_cast<M*>(it->second);
    }

    // --- used by SceneObject, Component and Transform ---
    void AttachComponent(SceneObject& object, std::unique_ptr<Component> component);
    void SetObjectActive(SceneObject& object, bool active);
    void SetComponentEnabled(Component& component, bool enabled);
    void OnParentChanged(SceneObject& object);

private:
    void AddModule(std::type_index type, std::unique_ptr<EngineModule> module);
    void EndWakeBatch();
    void Wake(Component& c);
    void Enable(Component& c);
    void Disable(Component& c);
    void RefreshActive(SceneObject& object, bool parentActive);
    void RunPendingStarts();
    void ProcessDestroys();
    void RunDestroyHooks(SceneObject& object);
    void DestroyComponentNow(Component& c);
    void EndComponent(Component& c);
    template <class F> void ForEachRunning(F&& f);
    template <class F> void ForEachModule(F&& f);

    FrameClock m_Clock;
    Scheduler m_Scheduler;
    RoutineRunner m_Routines;
    Random m_Random;
    std::unique_ptr<KeyValueStore> m_Store;
    WallClockSource m_WallClock;

    std::vector<std::unique_ptr<Scene>> m_Scenes;
    Scene* m_ActiveScene = nullptr;
    Scene* m_PersistentScene = nullptr;

    std::vector<std::unique_ptr<SceneObject>> m_Objects; // creation order; null once freed
    std::vector<Component*> m_Components;                // creation order; null once destroyed
    std::vector<Handle<Component>> m_PendingStarts;
    std::vector<Handle<Component>> m_DeferredWakes;
    std::vector<SceneObject*> m_PendingDestroyObjects;
    std::vector<Component*> m_PendingDestroyComponents;
    std::vector<std::unique_ptr<SceneObject>> m_Graveyard;
    std::vector<std::unique_ptr<Component>> m_ComponentGraveyard;
    int m_WakeBatchDepth = 0;
    bool m_QuitRequested = false;
    bool m_CompactNeeded = false;

    std::map<std::string, Template::Factory> m_Templates;
    std::map<std::string, std::function<void(Engine&)>> m_SceneBuilders;
    std::string m_PendingSceneLoad;
    std::vector<std::unique_ptr<EngineModule>> m_Modules; // owned, in creation order
    std::vector<EngineModule*> m_ModuleOrder;             // by Order(), for the frame
    std::map<std::type_index, EngineModule*> m_ModuleIndex;
    Engine* m_PreviousCurrent = nullptr;
};

} // namespace pf
