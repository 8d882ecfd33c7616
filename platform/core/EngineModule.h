// A subsystem that plugs into the engine's frame (physics world, tweens,
// input, audio, UI). The engine calls these hooks in its fixed frame order.
#pragma once

namespace pf {

class SceneObject;
class Component;

class EngineModule {
public:
    virtual ~EngineModule() = default;
    // Modules with a lower order run first within each phase.
    virtual int Order() const { return 0; }

    virtual void OnPhysicsSimulate(float step) {} // after the components' physics-step hooks
    virtual void OnInput() {}
    virtual void OnTweens() {}
    virtual void OnGui() {}
    virtual void OnDraw() {}
    virtual void OnFrameEnd() {}

    virtual void OnObjectActiveChanged(SceneObject& object, bool active) {}
    virtual void OnParentChanged(SceneObject& object) {}
    virtual void OnComponentDestroyed(Component& component) {}
    virtual void OnObjectDestroyed(SceneObject& object) {}
};

} // namespace pf
