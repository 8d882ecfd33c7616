// The physics world of an engine (a module): a Bullet world holding every
// collider and rigid body that is switched on. Each fixed step it reads the
// poses of colliders that follow their transforms, steps the simulation,
// writes the simulated bodies back to their transforms and delivers collision
// and trigger begin / stay / end events (see Collision.h, ContactTracker.h).
// It reports contacts and never applies game rules.
//
// Colliders and bodies join and leave by themselves when they are switched on
// and off; the world owns every Bullet object and takes a body out of the
// Bullet world before deleting it. Pairs of colliders that both lack a
// simulated body never collide. The same inputs give bit-identical results.
#pragma once

#include "platform/core/EngineModule.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Ray.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/RaycastHit.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace pf {

class Collider;
class Engine;
class RigidBody;

class PhysicsWorld : public EngineModule {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    void OnPhysicsSimulate(float step) override { Simulate(step); }
    void OnParentChanged(SceneObject& object) override;

    Vector3 Gravity() const { return m_Gravity; }
    void SetGravity(const Vector3& gravity);

    // Which layers collide (all pairs do at first); symmetric.
    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;

    // The closest collider the ray enters within maxDistance, on a layer of
    // layerMask; trigger colliders only when hitTriggers. Reads the colliders'
    // transforms as they are now. A ray starting inside a collider does not hit it.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                      std::uint32_t layerMask = kDefaultRayLayers,
                                      bool hitTriggers = false) const;

    // One step of `step` seconds with its events (the engine calls this).
    void Simulate(float step);

    // Bullet objects in the world now (for tests and benchmarks).
    int ObjectCount() const;
    std::size_t TouchingPairs() const;

    // --- used by colliders and rigid bodies ---
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void MarkColliderChanged(Collider& collider);
    void AddBody(RigidBody& body);
    void RemoveBody(RigidBody& body);
    void MarkBodyChanged(RigidBody& body);

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
    Vector3 m_Gravity{0.f, -9.81f, 0.f};
    std::array<std::uint32_t, kLayerCount> m_LayerMasks;
};

} // namespace pf
