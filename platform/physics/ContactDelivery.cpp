/*
 * Turns each contact event into calls on the components of both sides, side a first and then side
 * b. For each side it looks up both records by id, takes a list of listeners, and calls the
 * handler that matches the event's phase. Handlers may remove colliders or components in the
 * middle of this, so ids and handles are checked again before each call. Triggers pass on the
 * other collider alone, while collisions share one Collision built for that side.
 */
#include "platform/physics/ContactDelivery.h"

#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/RigidBody.h"

namespace pf {
namespace {

// The components that hear a collider's contacts, as handles so that ones
// destroyed by an earlier handler are skipped.
std::vector<Handle<Component>> Listeners(const ColliderRecord& record) {
    std::vector<Handle<Component>> out;
    auto addAll = [&out](const SceneObject& object) {
        for (const auto& c : object.Components())
            if (c->IsActiveAndEnabled()) out.emplace_back(c.get());
    };
    const SceneObject& own = record.collider->Object();
    addAll(own);
    // A body on the collider's own object is left out here, or its components would hear each
    // event twice.
    if (record.eventBody && &record.eventBody->Object() != &own) addAll(record.eventBody->Object());
    return out;
}

Collision MakeCollision(const ContactEvent& e, bool forA, const ColliderRecord& self,
                        const ColliderRecord& other, const ContactDeliveryHooks& hooks) {
    Collision c;
    c.collider = other.collider;
    c.object = &other.collider->Object();
    c.rigidBody = other.eventBody;
    c.thisCollider = self.collider;
    // End events carry no contact points and leave the velocity at zero.
    if (e.phase == ContactEvent::Phase::End) return c;
    c.relativeVelocity = hooks.velocity(self) - hooks.velocity(other);
    c.contacts.reserve(e.points.size());
    for (const ContactSample& s : e.points) {
        ContactPoint p;
        p.point = (s.pointA + s.pointB) * 0.5f;
        // normalOnB points towards a, which is already right for side a; side b needs it reversed.
        // A normal of (0, 1, 0) reaches b as (0, -1, 0).
        p.normal = forA ? s.normalOnB : -s.normalOnB;
        p.separation = s.distance;
        p.thisCollider = self.collider;
        p.otherCollider = other.collider;
        c.contacts.push_back(p);
    }
    return c;
}

void Deliver(const ContactEvent& e, bool forA, const ContactDeliveryHooks& hooks) {
    const std::uint64_t selfId = forA ? e.a : e.b;
    const std::uint64_t otherId = forA ? e.b : e.a;
    ColliderRecord* self = hooks.find(selfId);
    ColliderRecord* other = hooks.find(otherId);
    // Either collider may have left the world since the event was recorded, even through a handler
    // that ran for side a just before.
    if (!self || !other) return;
    // Taken before any handler runs, so components added or enabled by a handler do not hear this
    // event on this side.
    const std::vector<Handle<Component>> listeners = Listeners(*self);
    if (e.trigger) {
        for (const Handle<Component>& h : listeners) {
            Component* c = h.Get();
            // Looked up again for each listener, because the previous handler may have removed the
            // other collider and its record.
            other = hooks.find(otherId);
            if (!c || !c->IsActiveAndEnabled() || !other || !hooks.find(selfId)) continue;
            Collider& o = *other->collider;
            switch (e.phase) {
            case ContactEvent::Phase::Begin:
                c->OnTriggerBegin(o);
                break;
            case ContactEvent::Phase::Stay:
                c->OnTriggerStay(o);
                break;
            case ContactEvent::Phase::End:
                c->OnTriggerEnd(o);
                break;
            }
        }
        return;
    }
    // Built once, before the first handler, so all listeners on this side get the same velocity
    // and points whatever earlier handlers change.
    const Collision collision = MakeCollision(e, forA, *self, *other, hooks);
    for (const Handle<Component>& h : listeners) {
        Component* c = h.Get();
        if (!c || !c->IsActiveAndEnabled() || !hooks.find(otherId) || !hooks.find(selfId)) continue;
        switch (e.phase) {
        case ContactEvent::Phase::Begin:
            c->OnCollisionBegin(collision);
            break;
        case ContactEvent::Phase::Stay:
            c->OnCollisionStay(collision);
            break;
        case ContactEvent::Phase::End:
            c->OnCollisionEnd(collision);
            break;
        }
    }
}

} // namespace

void DeliverContactEvents(const std::vector<ContactEvent>& events, const ContactDeliveryHooks& hooks) {
    for (const ContactEvent& e : events) {
        Deliver(e, true, hooks);
        Deliver(e, false, hooks);
    }
}

} // namespace pf
