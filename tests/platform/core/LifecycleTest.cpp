/*
 * Pins the order in which the engine calls component hooks and the moment at which creation,
 * activation and destruction take effect. A probe component writes its hooks into a shared log,
 * and the tests compare that log after stepping frames by hand. Other tests cover handles, lookup,
 * templates, scene loading and modules. Waking happens when a component is added to an active
 * object, starting waits for a frame, and an ordinary destroy waits for the end of one.
 */
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Records every hook it receives as "<name>.<hook>".
class Probe : public pf::Component {
public:
    explicit Probe(Log& log, std::string name) : m_Log(log), m_Name(std::move(name)) {}
    void OnWake() override { m_Log.push_back(m_Name + ".wake"); }
    void OnEnabled() override { m_Log.push_back(m_Name + ".enable"); }
    void OnStart() override { m_Log.push_back(m_Name + ".start"); }
    void OnFrame() override {
        m_Log.push_back(m_Name + ".frame");
        // The entry is logged before the callback runs, so whatever the callback triggers shows up
        // after this probe's ".frame".
        if (onFrame) onFrame();
    }
    void OnPhysicsStep() override { m_Log.push_back(m_Name + ".step"); }
    void OnLateFrame() override { m_Log.push_back(m_Name + ".late"); }
    void OnDisabled() override { m_Log.push_back(m_Name + ".disable"); }
    void OnDestroyed() override { m_Log.push_back(m_Name + ".destroy"); }
    // Optional action that lets a test change the scene from inside a running frame.
    std::function<void()> onFrame;

private:
    Log& m_Log;
    std::string m_Name;
};

// Returns the log without the entries that end in the suffix: for ".step", "c.step" goes and
// "c.start" stays. Tests use it where the number of physics steps is not their concern. The size
// test comes first because the unsigned subtraction would wrap for a shorter entry.
Log Without(const Log& log, const std::string& suffix) {
    Log out;
    for (const auto& l : log)
        if (l.size() < suffix.size() || l.compare(l.size() - suffix.size(), suffix.size(), suffix) != 0)
            out.push_back(l);
    return out;
}

TEST(Lifecycle, HooksRunInTheDocumentedOrder) {
    Log log; // outlives the engine, whose teardown still runs hooks
    pf::Engine engine;
    // The fixed step equals the frame time used below, so exactly one step falls in the first
    // frame and the log can be compared unfiltered.
    engine.Clock().SetFixedDeltaTime(0.01f);
    auto& obj = engine.CreateObject("a");
    obj.Add<Probe>(log, "a");
    EXPECT_EQ(log, (Log{"a.wake", "a.enable"}));
    log.clear();
    engine.Frame(0.01f);
    EXPECT_EQ(log, (Log{"a.start", "a.step", "a.frame", "a.late"}));
    log.clear();
    obj.SetActive(false);
    obj.SetActive(true);
    // This only queues the object, so nothing is logged yet. The next frame still gives it its
    // frame and late hooks, then disables and destroys it.
    engine.Destroy(obj);
    EXPECT_EQ(log, (Log{"a.disable", "a.enable"}));
    // A frame of zero length adds no time, which is why no ".step" appears in the expected log.
    engine.Frame(0.f);
    EXPECT_EQ(log, (Log{"a.disable", "a.enable", "a.frame", "a.late", "a.disable", "a.destroy"}));
}

TEST(Lifecycle, WakeBatchWaitsForLinksAndKeepsCreationOrder) {
    Log log;
    pf::Engine engine;
    {
        // Hooks are held back until the batch leaves scope. Then hub gets both wake and enable
        // before ui gets its wake, so objects linked inside the block are complete when the first
        // hook runs.
        pf::Engine::WakeBatch batch(engine);
        engine.CreateObject("hub").Add<Probe>(log, "hub");
        engine.CreateObject("ui").Add<Probe>(log, "ui");
        EXPECT_TRUE(log.empty());
    }
    EXPECT_EQ(log, (Log{"hub.wake", "hub.enable", "ui.wake", "ui.enable"}));
}

TEST(Lifecycle, InactiveObjectWakesOnFirstActivationAndStartsBeforeItsFirstFrame) {
    Log log;
    pf::Engine engine;
    auto& parent = engine.CreateObject("p");
    parent.SetActive(false);
    // The child itself is not switched off, but its parent is, and that alone holds back even its
    // wake hook.
    auto& child = engine.CreateObject("c", &parent.GetTransform());
    child.Add<Probe>(log, "c");
    engine.Frame(0.016f);
    EXPECT_TRUE(log.empty());
    // Activation brings wake and enable at once; start is left for the next frame, ahead of the
    // first frame hook.
    parent.SetActive(true);
    EXPECT_EQ(log, (Log{"c.wake", "c.enable"}));
    engine.Frame(0.016f);
    EXPECT_EQ(Without(log, ".step"), (Log{"c.wake", "c.enable", "c.start", "c.frame", "c.late"}));
}

TEST(Lifecycle, ObjectsMadeAndDestroyedDuringAFrame) {
    Log log;
    pf::Engine engine;
    auto& spawner = engine.CreateObject("s");
    auto& probe = spawner.Add<Probe>(log, "s");
    pf::Handle<pf::SceneObject> spawned;
    // The callback fires in the middle of the spawner's frame hook. The new object wakes there and
    // then, but gets no start, frame or late hook until the following frame.
    probe.onFrame = [&] {
        if (spawned) return;
        auto& o = engine.CreateObject("n");
        o.Add<Probe>(log, "n");
        spawned = &o;
        engine.Destroy(spawner); // at frame end; still runs its late hook
    };
    engine.Frame(0.f);
    EXPECT_EQ(Without(log, ".step"), (Log{"s.wake", "s.enable", "s.start", "s.frame", "n.wake", "n.enable",
                                          "s.late", "s.disable", "s.destroy"}));
    log.clear();
    engine.Frame(0.f);
    EXPECT_EQ(Without(log, ".step"), (Log{"n.start", "n.frame", "n.late"}));
    // Only the spawned object is left, as the spawner went at the end of the first frame.
    EXPECT_EQ(engine.ObjectCount(), 1u);
}

TEST(Lifecycle, DestroyTakesChildrenAndHandlesReadEmpty) {
    Log log;
    pf::Engine engine;
    auto& parent = engine.CreateObject("p");
    auto& child = engine.CreateObject("c", &parent.GetTransform());
    auto& probe = child.Add<Probe>(log, "c");
    pf::Handle<pf::SceneObject> hp = &parent, hc = &child;
    pf::Handle<Probe> hprobe = &probe;
    // A handle converted to the base type must follow the same component and empty along with the
    // original.
    pf::Handle<pf::Component> upcast = hprobe;
    // Only the parent is destroyed; child and probe must go with it, and the handles stay filled
    // until the frame ends.
    engine.Destroy(parent);
    EXPECT_TRUE(hc) << "destroy waits for frame end";
    engine.Frame(0.f);
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hprobe);
    EXPECT_FALSE(upcast);
    EXPECT_EQ(hprobe.Get(), nullptr);
    EXPECT_EQ(engine.ObjectCount(), 0u);
}

TEST(Lifecycle, DestroyNowEmptiesHandlesAtOnce) {
    Log log;
    pf::Engine engine;
    auto& o = engine.CreateObject("o");
    o.Add<Probe>(log, "o");
    pf::Handle<pf::SceneObject> h = &o;
    // The object is gone when this returns, so o must not be used again. The frame that follows
    // checks that nothing left in the engine still reaches for it.
    engine.DestroyNow(o);
    EXPECT_FALSE(h);
    EXPECT_EQ(log.back(), "o.destroy");
    engine.Frame(0.f);
}

TEST(Lifecycle, DisabledComponentStartsOnlyWhenEnabled) {
    Log log;
    pf::Engine engine;
    auto& o = engine.CreateObject("o");
    auto& p = o.Add<Probe>(log, "o");
    // Switched off after waking but before its first frame, the component still owes its start
    // hook. The owed start comes after the second enable, in the next frame.
    p.SetEnabled(false);
    engine.Frame(0.f);
    EXPECT_EQ(log, (Log{"o.wake", "o.enable", "o.disable"}));
    p.SetEnabled(true);
    engine.Frame(0.f);
    EXPECT_EQ(Without(log, ".step"),
              (Log{"o.wake", "o.enable", "o.disable", "o.enable", "o.start", "o.frame", "o.late"}));
}

TEST(Lifecycle, DestroyingAComponentLeavesTheObject) {
    Log log;
    pf::Engine engine;
    auto& o = engine.CreateObject("o");
    auto& p = o.Add<Probe>(log, "o");
    // This takes the component and not its object. After the frame the reference p is dead, while
    // o can still be used.
    engine.Destroy(p);
    engine.Frame(0.f);
    EXPECT_EQ(o.Get<Probe>(), nullptr);
    EXPECT_TRUE(o.IsAlive());
    EXPECT_EQ(log.back(), "o.destroy");
}

TEST(Lifecycle, FindSkipsInactiveAndUsesCreationOrder) {
    Log log;
    pf::Engine engine;
    auto& a = engine.CreateObject("a");
    auto& pa = a.Add<Probe>(log, "a");
    auto& b = engine.CreateObject("b");
    auto& pb = b.Add<Probe>(log, "b");
    EXPECT_EQ(engine.Find<Probe>(), &pa);
    a.SetActive(false);
    EXPECT_EQ(engine.Find<Probe>(), &pb);
    EXPECT_EQ(engine.FindObject("a"), nullptr);
    // The second argument lets the search include inactive objects, which are skipped by default.
    EXPECT_EQ(engine.FindObject("a", true), &a);
    EXPECT_EQ(engine.FindAll<Probe>(true).size(), 2u);
}

TEST(Lifecycle, TemplatesCopyThroughTheirFactory) {
    Log log;
    pf::Engine engine;
    // The factory has to place its object under the parent it is given. It keeps log by reference,
    // so the log must live as long as copies can be made.
    engine.RegisterTemplate("fx", [&](pf::Engine& e, pf::Transform* parent) -> pf::SceneObject& {
        auto& o = e.CreateObject("fx", parent);
        o.Add<Probe>(log, "fx");
        return o;
    });
    auto& root = engine.CreateObject("root");
    pf::SceneObject* copy = engine.GetTemplate("fx").Copy(engine, &root.GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform().Parent(), &root.GetTransform());
    EXPECT_EQ(log, (Log{"fx.wake", "fx.enable"}));
    // Asking for an unknown template is no error in itself; the failure shows as a null result
    // from Copy.
    EXPECT_EQ(engine.GetTemplate("missing").Copy(engine), nullptr);
}

TEST(Lifecycle, SceneLoadReplacesSceneButKeepsPersistentObjects) {
    Log log;
    pf::Engine engine;
    engine.RegisterSceneBuilder("Main",
                                [&](pf::Engine& e) { e.CreateObject("main").Add<Probe>(log, "main"); });
    auto& keep = engine.CreateObject("keep");
    engine.CreateObject("drop");
    // The mark alone decides between the two objects: keep survives the load and drop does not.
    engine.MarkPersistent(keep);
    engine.LoadScene("Main");
    engine.Frame(0.f);
    EXPECT_NE(engine.FindObject("keep"), nullptr);
    EXPECT_EQ(engine.FindObject("drop"), nullptr);
    ASSERT_NE(engine.FindObject("main"), nullptr);
    EXPECT_EQ(engine.ActiveScene().Name(), "Main");
}

} // namespace

namespace {

struct LateModule : pf::EngineModule {
    // The engine builds modules itself and passes itself to the constructor, so this signature is
    // needed even when the argument goes unused.
    explicit LateModule(pf::Engine&) {}
    int draws = 0;
    void OnDraw() override { ++draws; }
};

// Creates another module from inside its own hook, as a front end does when it
// first needs the UI system while drawing.
struct EagerModule : pf::EngineModule {
    explicit EagerModule(pf::Engine& e) : engine(e) {}
    pf::Engine& engine;
    // Runs on each draw: the first call creates the module, later ones find it again.
    void OnDraw() override { engine.Module<LateModule>(); }
};

TEST(Lifecycle, AModuleMadeInsideAnotherModulesHookJoinsFromTheNextPhase) {
    pf::Engine engine;
    engine.Module<EagerModule>();
    // LateModule is created while the draw phase is under way, so the module list grows during the
    // walk. The newcomer must exist afterwards with no draw counted, and gets its first in the
    // second frame.
    engine.Frame(0.f);
    auto* late = engine.FindModule<LateModule>();
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->draws, 0);
    engine.Frame(0.f);
    EXPECT_EQ(late->draws, 1);
}

} // namespace
