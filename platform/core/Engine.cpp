/*
 * Owns the scenes, objects, components and modules and drives them through Frame, which fixes the
 * order of hooks. Attached components pass through Wake, Enable and RunPendingStarts before they
 * receive frame hooks; wake batches hold the first two back until a whole hierarchy is built.
 * Destruction has two stages: hooks run and lifetimes end first, then the memory waits in the
 * graveyards until ProcessDestroys frees it. Hooks may change the lists being walked, so loops
 * here use indexes or copies, and dead slots stay null until they are compacted.
 */
#include "platform/core/Engine.h"

#include "platform/log/EngineLog.h"
#include "platform/storage/MemoryKeyValueStore.h"

#include <algorithm>

namespace pf {
namespace {
Engine* g_Current = nullptr;
}

// The previous current engine is remembered so that the destructor can put it back.
Engine::Engine(std::uint32_t seed)
    : m_Scheduler(m_Clock), m_Routines(m_Clock), m_Random(seed),
      m_Store(std::make_unique<MemoryKeyValueStore>()) {
    m_Scenes.push_back(std::make_unique<Scene>("Persistent", true));
    m_PersistentScene = m_Scenes.back().get();
    m_Scenes.push_back(std::make_unique<Scene>("Untitled"));
    m_ActiveScene = m_Scenes.back().get();
    m_PreviousCurrent = g_Current;
    g_Current = this;
}

Engine::~Engine() {
    // Destroy hooks may ask for the current engine, so it has to be this one while they run.
    MakeCurrent();
    // Only roots are visited, because RunDestroyHooks goes down into the children itself.
    for (auto& o : m_Objects)
        if (o && o->IsAlive() && !o->GetTransform().Parent()) RunDestroyHooks(*o);
    m_Routines.StopAllOf(nullptr);
    for (auto& o : m_Objects)
        if (o) m_Graveyard.push_back(std::move(o));
    m_Objects.clear();
    m_Components.clear();
    // Objects and components are freed before the modules, so modules still exist while their
    // destructors run.
    m_Graveyard.clear();
    m_ComponentGraveyard.clear();
    m_ModuleOrder.clear();
    m_Modules.clear();
    if (g_Current == this) g_Current = m_PreviousCurrent;
}

Engine* Engine::Current() {
    return g_Current;
}
void Engine::MakeCurrent() {
    g_Current = this;
}

void Engine::SetStore(std::unique_ptr<KeyValueStore> store) {
    // A null store is ignored, which keeps the one already in place.
    if (store) m_Store = std::move(store);
}

// ---------------------------------------------------------------- scenes

Scene& Engine::CreateScene(const std::string& name) {
    m_Scenes.push_back(std::make_unique<Scene>(name));
    return *m_Scenes.back();
}

void Engine::SetActiveScene(Scene& scene) {
    m_ActiveScene = &scene;
}

Scene* Engine::FindScene(const std::string& name) {
    for (auto& s : m_Scenes)
        if (s->Name() == name && s->m_Loaded) return s.get();
    return nullptr;
}

// Ends the scene's objects at once, but their memory stays until the next ProcessDestroys. The
// Scene itself stays in the list, marked as not loaded, so references to it remain valid and
// FindScene skips it.
void Engine::UnloadScene(Scene& scene) {
    if (scene.IsPersistent()) return;
    for (std::size_t i = 0; i < m_Objects.size(); ++i) {
        SceneObject* o = m_Objects[i].get();
        if (o && o->IsAlive() && o->m_Scene == &scene && !o->GetTransform().Parent()) DestroyNow(*o);
    }
    scene.m_Loaded = false;
}

// Works on the whole tree, from the root down, even when given a child, so a hierarchy is not
// split between scenes.
void Engine::MarkPersistent(SceneObject& object) {
    SceneObject& root = object.GetTransform().Root()->Object();
    std::vector<Transform*> stack{&root.GetTransform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->Object().m_Scene = m_PersistentScene;
        for (Transform* c : t->Children())
            stack.push_back(c);
    }
}

void Engine::RegisterSceneBuilder(const std::string& name, std::function<void(Engine&)> builder) {
    m_SceneBuilders[name] = std::move(builder);
}

// Only notes the name; Frame does the load once the hooks of that frame are over. With several
// calls in one frame the last name wins, and an empty name loads nothing.
void Engine::LoadScene(const std::string& name) {
    m_PendingSceneLoad = name;
}

void Engine::LoadSceneNow(const std::string& name) {
    auto it = m_SceneBuilders.find(name);
    // Checked before anything is unloaded, so an unknown name leaves the present scenes as they
    // are.
    if (it == m_SceneBuilders.end()) {
        EngineLog::Error("no scene named " + name);
        return;
    }
    for (auto& s : m_Scenes)
        if (!s->IsPersistent() && s->m_Loaded) UnloadScene(*s);
    Scene& scene = CreateScene(name);
    SetActiveScene(scene);
    // A copy, because the builder may register a new builder under its own name and would
    // otherwise replace the function that is running.
    auto builder = it->second;
    WakeBatch batch(*this);
    builder(*this);
}

// ---------------------------------------------------------------- objects

SceneObject& Engine::CreateObject(std::string name, Transform* parent) {
    return CreateObject(std::move(name), parent, std::make_unique<Transform>());
}

SceneObject& Engine::CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    Scene* scene = parent ? parent->Object().GetScene() : m_ActiveScene;
    std::unique_ptr<SceneObject> object(new SceneObject(*this, scene, std::move(name)));
    SceneObject& ref = *object;
    // Must match the slot in m_Objects: RunDestroyHooks uses it to find the owning pointer.
    ref.m_Index = m_Objects.size();
    ref.m_ActiveInHierarchy = parent ? parent->Object().ActiveInHierarchy() : true;
    m_Objects.push_back(std::move(object));
    Transform* t = transform.get();
    // The transform pointer and active state are set before attaching, since that can run hooks
    // which read them. The parent link is made afterwards, so the transform's own wake hook does
    // not see a parent yet.
    ref.m_Transform = t;
    AttachComponent(ref, std::move(transform));
    if (parent) {
        t->m_Parent = parent;
        parent->m_Children.push_back(t);
    }
    return ref;
}

SceneObject* Engine::FindObject(std::string_view name, bool includeInactive) const {
    for (const auto& o : m_Objects)
        if (o && !o->m_Destroying && (includeInactive || o->m_ActiveInHierarchy) && o->Name() == name)
            return o.get();
    return nullptr;
}

// An object marked by Destroy still counts until its hooks have run, although FindObject already
// skips it.
std::size_t Engine::ObjectCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_Objects.begin(), m_Objects.end(), [](const auto& o) { return o && o->IsAlive(); }));
}

void Engine::AttachComponent(SceneObject& object, std::unique_ptr<Component> component) {
    Component& c = *component;
    c.m_Object = &object;
    c.m_DispatchIndex = m_Components.size();
    m_Components.push_back(&c);
    object.m_Components.push_back(std::move(component));
    // On an inactive object the component stays unwoken until RefreshActive enables it.
    if (!object.m_ActiveInHierarchy || object.m_Destroying) return;
    if (m_WakeBatchDepth > 0) {
        m_DeferredWakes.emplace_back(&c);
        return;
    }
    Wake(c);
    Enable(c);
}

void Engine::EndWakeBatch() {
    // Only the outermost batch wakes anything; with two nested batches the inner end takes the
    // depth from 2 to 1 and returns.
    if (--m_WakeBatchDepth > 0) return;
    // Wakes may add components or open new batches; take the list as it grows.
    for (std::size_t i = 0; i < m_DeferredWakes.size(); ++i) {
        Component* c = m_DeferredWakes[i].Get();
        if (!c || !c->m_Object->m_ActiveInHierarchy) continue;
        // Wake runs even for a component that is disabled, while Enable then leaves it alone. Both
        // ignore repeats, so a component listed twice gets its hooks once.
        Wake(*c);
        Enable(*c);
    }
    m_DeferredWakes.clear();
}

void Engine::Wake(Component& c) {
    if (c.m_Woken || c.m_Destroying) return;
    // Set before the hook, so a call that comes back here from OnWake cannot wake it twice.
    c.m_Woken = true;
    c.OnWake();
}

void Engine::Enable(Component& c) {
    if (!c.m_Enabled || c.m_Running || c.m_Destroying || !c.IsAlive() || !c.m_Object->m_ActiveInHierarchy)
        return;
    if (!c.m_Woken) Wake(c);
    if (!c.m_Object->m_ActiveInHierarchy || c.m_Running || !c.m_Enabled) return; // switched off while waking
    // Set before OnEnabled, so a component that disables itself inside that hook still gets its
    // OnDisabled.
    c.m_Running = true;
    c.OnEnabled();
    // Switching off and on before the first start queues the component twice; RunPendingStarts
    // skips the second entry.
    if (!c.m_Started) m_PendingStarts.emplace_back(&c);
}

void Engine::Disable(Component& c) {
    if (!c.m_Running) return;
    c.m_Running = false;
    c.OnDisabled();
}

void Engine::SetObjectActive(SceneObject& object, bool active) {
    if (object.m_ActiveSelf == active) return;
    object.m_ActiveSelf = active;
    const Transform* parent = object.GetTransform().Parent();
    RefreshActive(object, parent ? parent->Object().m_ActiveInHierarchy : true);
}

// Brings the cached active state in line with the parent's and passes a change down the tree. An
// object that is off itself keeps its state when its parent is switched on, so the walk stops
// there and its children are not touched.
void Engine::RefreshActive(SceneObject& object, bool parentActive) {
    const bool now = parentActive && object.m_ActiveSelf;
    if (now == object.m_ActiveInHierarchy) return;
    object.m_ActiveInHierarchy = now;
    ForEachModule([&](EngineModule& m) { m.OnObjectActiveChanged(object, now); });
    // A copy, because the hooks below may add components to the object.
    std::vector<Component*> components;
    components.reserve(object.m_Components.size());
    for (auto& c : object.m_Components)
        components.push_back(c.get());
    for (Component* c : components) {
        if (now) {
            if (m_WakeBatchDepth > 0 && !c->m_Woken)
                m_DeferredWakes.emplace_back(c);
            else
                Enable(*c);
        } else {
            Disable(*c);
            // Routines end with the object's activity, even for a component that was not running.
            // Disabling just the component does not stop them.
            m_Routines.StopAllOf(c);
        }
        // The nested call has already handled components and children for the newer state, so
        // going on would undo its work.
        if (object.m_ActiveInHierarchy != now) return; // a hook switched it back
    }
    const std::vector<Transform*> children = object.GetTransform().Children();
    for (Transform* child : children)
        RefreshActive(child->Object(), object.m_ActiveInHierarchy);
}

void Engine::SetComponentEnabled(Component& c, bool enabled) {
    if (c.m_Enabled == enabled) return;
    if (&c == c.m_Object->m_Transform) return; // a transform is always on
    // The wish is stored even while the object is inactive; Enable then does nothing, and
    // RefreshActive applies it later.
    c.m_Enabled = enabled;
    if (enabled)
        Enable(c);
    else
        Disable(c);
}

void Engine::OnParentChanged(SceneObject& object) {
    const Transform* parent = object.GetTransform().Parent();
    if (parent) object.m_Scene = parent->Object().m_Scene;
    RefreshActive(object, parent ? parent->Object().m_ActiveInHierarchy : true);
    ForEachModule([&](EngineModule& m) { m.OnParentChanged(object); });
}

// ---------------------------------------------------------------- destroy

void Engine::Destroy(SceneObject& object) {
    if (object.m_Destroying || !object.IsAlive()) return;
    object.m_Destroying = true;
    m_PendingDestroyObjects.push_back(&object);
}

void Engine::Destroy(Component& component) {
    if (&component == component.m_Object->m_Transform) {
        Destroy(component.Object());
        return;
    }
    if (component.m_Destroying || !component.IsAlive()) return;
    component.m_Destroying = true;
    m_PendingDestroyComponents.push_back(&component);
}

void Engine::DestroyNow(SceneObject& object) {
    if (!object.IsAlive()) return;
    RunDestroyHooks(object);
}

// Switches the whole tree off first, then ends the children, then the object's own components.
// Modules are told while the object still counts as alive, and only then does its lifetime end.
void Engine::RunDestroyHooks(SceneObject& object) {
    if (!object.IsAlive()) return;
    object.m_Destroying = true;
    if (object.m_ActiveInHierarchy) {
        object.m_ActiveSelf = false;
        RefreshActive(object, false);
    }
    // A copy, since each child detaches itself from this object's list as it ends.
    const std::vector<Transform*> children = object.GetTransform().Children();
    for (Transform* child : children)
        RunDestroyHooks(child->Object());
    // By index: a destroy hook may add components.
    for (std::size_t i = 0; i < object.m_Components.size(); ++i)
        EndComponent(*object.m_Components[i]);
    ForEachModule([&](EngineModule& m) { m.OnObjectDestroyed(object); });
    object.m_Lifetime.End();
    object.GetTransform().DetachFromParent();
    if (object.m_Index < m_Objects.size() && m_Objects[object.m_Index].get() == &object)
        m_Graveyard.push_back(std::move(m_Objects[object.m_Index]));
}

void Engine::EndComponent(Component& comp) {
    if (!comp.IsAlive()) return;
    comp.m_Destroying = true;
    // A component that was never woken gets no destroy hook.
    if (comp.m_Woken) comp.OnDestroyed();
    // Done after OnDestroyed, so work scheduled inside that hook is cancelled too.
    m_Scheduler.CancelAllOf(&comp);
    m_Routines.StopAllOf(&comp);
    ForEachModule([&](EngineModule& m) { m.OnComponentDestroyed(comp); });
    comp.m_Lifetime.End();
    if (comp.m_DispatchIndex < m_Components.size() && m_Components[comp.m_DispatchIndex] == &comp)
        m_Components[comp.m_DispatchIndex] = nullptr;
    m_CompactNeeded = true;
}

void Engine::DestroyComponentNow(Component& comp) {
    if (!comp.IsAlive()) return;
    Disable(comp);
    EndComponent(comp);
    auto& list = comp.m_Object->m_Components;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &comp) {
            // Taken out of the object but not freed yet, since pending lists may still hold a raw
            // pointer to it.
            m_ComponentGraveyard.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
}

void Engine::ProcessDestroys() {
    // Destroy hooks may destroy more; keep going until nothing is pending.
    while (!m_PendingDestroyObjects.empty() || !m_PendingDestroyComponents.empty()) {
        // The lists are taken over before they are walked, because hooks may queue more into the
        // members. Something already ended by another route fails the IsAlive test and is skipped.
        auto components = std::move(m_PendingDestroyComponents);
        m_PendingDestroyComponents.clear();
        for (Component* c : components)
            if (c->IsAlive() && c->m_Object->IsAlive()) DestroyComponentNow(*c);
        auto objects = std::move(m_PendingDestroyObjects);
        m_PendingDestroyObjects.clear();
        for (SceneObject* o : objects)
            if (o->IsAlive()) RunDestroyHooks(*o);
    }
    // Freed only after the loop: the raw pointers tested above must stay readable until then.
    m_Graveyard.clear();
    m_ComponentGraveyard.clear();
    // Compaction shifts the slots, so the stored indexes are renumbered in the same step. Creation
    // order, and with it hook order, is kept.
    if (m_CompactNeeded) {
        std::erase(m_Components, nullptr);
        for (std::size_t i = 0; i < m_Components.size(); ++i)
            m_Components[i]->m_DispatchIndex = i;
        std::erase_if(m_Objects, [](const auto& o) { return !o; });
        for (std::size_t i = 0; i < m_Objects.size(); ++i)
            m_Objects[i]->m_Index = i;
        m_CompactNeeded = false;
    }
}

// ---------------------------------------------------------------- templates

void Engine::RegisterTemplate(const std::string& name, Template::Factory factory) {
    m_Templates[name] = std::move(factory);
}

Template Engine::GetTemplate(const std::string& name) const {
    auto it = m_Templates.find(name);
    // An unknown name gives a template with no factory; the warning comes only when Copy is called
    // on it.
    if (it == m_Templates.end()) return {name, {}};
    return {name, it->second};
}

SceneObject* Template::Copy(Engine& engine, Transform* parent) const {
    if (!factory) {
        EngineLog::Warning("template without a factory: " + name);
        return nullptr;
    }
    // Components wake when this batch ends, after the factory has built the full hierarchy but
    // before the caller gets the pointer. Inside an outer batch, such as a scene build, they wait
    // for that one.
    Engine::WakeBatch batch(engine);
    return &factory(engine, parent);
}

// ---------------------------------------------------------------- modules

void Engine::AddModule(std::type_index type, std::unique_ptr<EngineModule> module) {
    EngineModule* raw = module.get();
    m_ModuleIndex[type] = raw;
    // upper_bound puts a module behind those of equal order: adding order 20 to 10, 20, 30 places
    // it at index 2.
    auto pos = std::upper_bound(m_ModuleOrder.begin(), m_ModuleOrder.end(), raw,
                                [](EngineModule* a, EngineModule* b) { return a->Order() < b->Order(); });
    m_ModuleOrder.insert(pos, raw);
    m_Modules.push_back(std::move(module));
}

template <class F> void Engine::ForEachModule(F&& f) {
    // A hook may create a module; walk the list as it was when the phase began.
    const std::vector<EngineModule*> modules = m_ModuleOrder;
    for (EngineModule* m : modules)
        f(*m);
}

// ---------------------------------------------------------------- frame

void Engine::RunPendingStarts() {
    // By index, so components enabled by an OnStart hook are started in the same pass.
    for (std::size_t i = 0; i < m_PendingStarts.size(); ++i) {
        Component* c = m_PendingStarts[i].Get();
        // A component switched off before its start is dropped here; Enable queues it again later.
        if (!c || !c->m_Running || c->m_Started) continue;
        c->m_Started = true;
        c->OnStart();
    }
    m_PendingStarts.clear();
}

template <class F> void Engine::ForEachRunning(F&& f) {
    // The count is fixed up front, so components added during the pass wait for a later one.
    const std::size_t count = m_Components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = m_Components[i];
        if (c && c->m_Running && c->m_Started) f(*c);
    }
}

void Engine::Frame(float realDelta) {
    MakeCurrent();
    m_Clock.BeginFrame(realDelta);
    // Run here and again before OnFrame, so a component created during physics or input starts
    // before its first frame hook.
    RunPendingStarts();

    // May be no step or several, so physics hooks do not match frames one to one.
    const int steps = m_Clock.TakeDueSteps();
    for (int i = 0; i < steps; ++i) {
        m_Clock.BeginStep();
        ForEachRunning([](Component& c) { c.OnPhysicsStep(); });
        const float step = m_Clock.FixedDeltaTime();
        ForEachModule([&](EngineModule& m) { m.OnPhysicsSimulate(step); });
        m_Clock.EndStep();
    }

    ForEachModule([&](EngineModule& m) { m.OnInput(); });
    RunPendingStarts();
    ForEachRunning([](Component& c) { c.OnFrame(); });
    // Timers, routines and tweens run between OnFrame and OnLateFrame, so late hooks see what they
    // changed.
    m_Scheduler.Step();
    m_Routines.Step();
    ForEachModule([&](EngineModule& m) { m.OnTweens(); });
    ForEachRunning([](Component& c) { c.OnLateFrame(); });
    ForEachRunning([](Component& c) { c.OnGui(); });
    ForEachModule([&](EngineModule& m) { m.OnGui(); });
    ForEachModule([&](EngineModule& m) { m.OnDraw(); });

    ProcessDestroys();
    if (!m_PendingSceneLoad.empty()) {
        // The request is cleared before loading, so a LoadScene call made by the builder or its
        // hooks is kept for the next frame.
        const std::string name = std::exchange(m_PendingSceneLoad, {});
        LoadSceneNow(name);
        // Frees the objects of the scenes just unloaded, instead of holding them for another
        // frame.
        ProcessDestroys();
    }
    ForEachModule([&](EngineModule& m) { m.OnFrameEnd(); });
    m_Clock.EndFrame();
}

void Engine::RunFrames(int count, float realDelta) {
    // A quit request lets the running frame finish and stops before the next one.
    for (int i = 0; i < count && !m_QuitRequested; ++i)
        Frame(realDelta);
}

// Sent at once, outside the frame order, and only to components that are running and have started.
void Engine::SetAppPaused(bool paused) {
    ForEachRunning([paused](Component& c) { c.OnAppPause(paused); });
}

void Engine::SetAppFocus(bool focused) {
    ForEachRunning([focused](Component& c) { c.OnAppFocus(focused); });
}

} // namespace pf
