// A small world for physics tests: an engine stepping at 0.008 s, a ground
// box whose top is y = 0, and helpers to add a ball and fixed shapes.
#pragma once

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

#include <string>
#include <vector>

namespace physics_test {

// Serves as both the fixed step and the frame time in Steps, so a frame advances the clock by one
// fixed step: Steps(125) is one second.
inline constexpr float kStep = 0.008f;
inline constexpr float kBallRadius = 0.11f;

// Records the contact and trigger events its object hears.
class EventLog : public pf::Component {
public:
    // Trigger entries leave contacts and relativeVelocity empty. The other side is kept by name,
    // so an entry can still be read after that object is destroyed.
    struct Entry {
        std::string what; // "begin", "stay", "end", "trigger-begin", ...
        std::string other;
        std::vector<pf::ContactPoint> contacts;
        pf::Vector3 relativeVelocity;
    };

    void OnCollisionBegin(const pf::Collision& c) override { Add("begin", c); }
    void OnCollisionStay(const pf::Collision& c) override { Add("stay", c); }
    void OnCollisionEnd(const pf::Collision& c) override { Add("end", c); }
    void OnTriggerBegin(pf::Collider& other) override {
        entries.push_back({"trigger-begin", other.Name(), {}, {}});
    }
    void OnTriggerStay(pf::Collider& other) override {
        entries.push_back({"trigger-stay", other.Name(), {}, {}});
    }
    void OnTriggerEnd(pf::Collider& other) override {
        entries.push_back({"trigger-end", other.Name(), {}, {}});
    }

    // An empty other matches any object. The event name must match in full, so "begin" does not
    // count "trigger-begin".
    int Count(const std::string& what, const std::string& other = {}) const {
        int n = 0;
        for (const auto& e : entries)
            if (e.what == what && (other.empty() || e.other == other)) ++n;
        return n;
    }
    // Returns null if there is no such entry. The pointer goes stale when a later event makes the
    // vector grow, so fetch it after stepping.
    const Entry* First(const std::string& what) const {
        for (const auto& e : entries)
            if (e.what == what) return &e;
        return nullptr;
    }

    // In the order heard, over the whole life of the log.
    std::vector<Entry> entries;

private:
    void Add(const char* what, const pf::Collision& c) {
        entries.push_back(
            {what, c.object ? c.object->Name() : std::string(), c.contacts, c.relativeVelocity});
    }
};

// The engine must stay the first member: members are built in order of declaration, and the two
// references are taken from it.
struct World {
    pf::Engine engine;
    pf::PhysicsWorld& physics;
    pf::SceneObject& ground;

    World() : physics(engine.Module<pf::PhysicsWorld>()), ground(engine.CreateObject("ground")) {
        engine.Clock().SetFixedDeltaTime(kStep);
        ground.SetTag("ground");
        // Half the box's height of 1 below zero, which puts its top at y = 0.
        ground.GetTransform().SetPosition({0.f, -0.5f, 0.f});
        ground.Add<pf::BoxCollider>().SetSize({80.f, 1.f, 80.f});
    }

    // Objects made here are named "ball", the name tests pass to Count. Gravity is left as the
    // body has it, so tests that need a straight path switch it off.
    pf::SceneObject& Ball(const pf::Vector3& at, const pf::Vector3& velocity = {}) {
        auto& ball = engine.CreateObject("ball");
        ball.SetTag("Ball");
        ball.GetTransform().SetPosition(at);
        ball.Add<pf::SphereCollider>().SetRadius(kBallRadius);
        auto& body = ball.Add<pf::RigidBody>();
        body.SetMass(0.43f);
        body.SetVelocity(velocity);
        return ball;
    }

    // Adds no RigidBody, so the box is a fixed obstacle; tests reach its collider through Get to
    // make it a trigger or switch it off.
    pf::SceneObject& Box(const std::string& name, const pf::Vector3& at, const pf::Vector3& size) {
        auto& o = engine.CreateObject(name);
        o.GetTransform().SetPosition(at);
        o.Add<pf::BoxCollider>().SetSize(size);
        return o;
    }

    // Steps physics directly, as the engine does each fixed step.
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            engine.Frame(kStep);
    }
};

} // namespace physics_test
