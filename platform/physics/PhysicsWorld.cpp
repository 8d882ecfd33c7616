/*
 * Runs a Bullet simulation over registered colliders and rigid bodies and turns its manifolds into
 * contact events. Registration and setters mostly just mark records as changed; Flush, at the
 * start of the next step, decides which simulated body owns a collider and rebuilds the Bullet
 * objects concerned. A step then reads moved transforms in, simulates, writes simulated poses
 * back, and passes contact points through the tracker to delivery. Colliders without a simulated
 * body live as kinematic Bullet objects of their own, the others as parts of their body's shape.
 * Records are visited in id order, which keeps runs repeatable.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Engine.h"
#include "platform/log/EngineLog.h"
#include "platform/physics/BulletShapes.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactDelivery.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/RigidBody.h"

#include <algorithm>
#include <map>

namespace pf {
namespace {

btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

// Layers decide through the proxies' group and mask; two objects that are
// both fixed (static or moved by their transforms) never make a pair.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // Both directions must agree: the group bit of one object has to be in the mask of the
        // other. An object whose group or mask is 0 therefore pairs with nothing.
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        return !(o0->isStaticOrKinematicObject() && o1->isStaticOrKinematicObject());
    }
};

// Without predictive contacts: continuous collision only clamps a fast body's
// motion at the first surface it would cross, and the next step's ordinary
// contact (with real points on both surfaces) resolves the hit.
class SteppedWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void createPredictiveContacts(btScalar) override {}
};

btTransform MakeTransform(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

// Factor that velocity is multiplied by for one step. Dividing keeps it between 0 and 1 however
// large the drag: drag 1 at a step of 0.02 gives 1 / 1.02, about 0.98, and drag 100 gives 1 / 3,
// whereas 1 - step * drag would already be -1 and reverse the motion. Zero or negative drag leaves
// the velocity alone.
float ApplyDrag(float drag, float step) {
    return drag > 0.f ? 1.f / (1.f + step * drag) : 1.f;
}

} // namespace

struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld& owner) : owner(owner) {
        // These two callbacks are Bullet globals, so they apply to every Bullet world in the
        // process, not just to this one.
        gCalculateCombinedFrictionCallback = &AverageFriction;
        gCalculateCombinedRestitutionCallback = &AverageRestitution;
        // A fixed threshold, not one relative to each shape: points stay in a
        // manifold up to the leave distance of the contact hysteresis.
        dispatcher.setDispatcherFlags(dispatcher.getDispatcherFlags() &
                                      ~btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
        world.getPairCache()->setOverlapFilterCallback(&filter);
        // Bullet then refreshes the boxes of active objects only, so resting fixed colliders cost
        // nothing here. In return, code that moves an object by hand calls updateSingleAabb
        // itself.
        world.setForceUpdateAllAabbs(false);
        world.setGravity(ToBullet(owner.m_Gravity));
    }

    // Objects leave the Bullet world before the records that own them are freed, and the
    // components lose their record pointers, so a collider or body that outlives the world does
    // not keep a dangling one.
    ~Impl() {
        for (auto& [id, b] : bodies) {
            if (b->inWorld) world.removeRigidBody(b->body.get());
            b->rigid->m_Record = nullptr;
        }
        for (auto& [id, c] : colliders) {
            if (c->fixed && c->fixed->isInWorld()) world.removeRigidBody(c->fixed.get());
            c->collider->m_Record = nullptr;
        }
        bodies.clear();
        colliders.clear();
    }

    PhysicsWorld& owner;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Holds pointers to the four members above, so it has to be declared after them: it is then
    // built last and destroyed before them.
    SteppedWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;

    std::map<std::uint64_t, std::unique_ptr<ColliderRecord>> colliders; // creation order
    std::map<std::uint64_t, std::unique_ptr<BodyRecord>> bodies;
    // Shared by colliders and bodies and counted upwards without reuse, so map order is creation
    // order. The tracker also names its pairs by these ids.
    std::uint64_t nextId = 1;
    // Set when a record may need rebuilding or a new owner. Flush returns at once while it is
    // false, so setting `changed` on a record without this flag has no effect until something else
    // sets it.
    bool structureDirty = false;
    ContactTracker tracker;
    std::vector<ContactEvent> events;
    bool warnedTriggerOnBody = false;

    // A layer outside 0 to 31 gets group 0 and mask 0, and such an object collides with nothing.
    int Group(int layer) const { return static_cast<int>(LayerBit(layer)); }
    int Mask(int layer) const {
        return static_cast<int>(
            layer >= 0 && layer < kLayerCount ? owner.m_LayerMasks[static_cast<std::size_t>(layer)] : 0u);
    }

    ColliderRecord* FindCollider(std::uint64_t id) const {
        auto it = colliders.find(id);
        return it == colliders.end() ? nullptr : it->second.get();
    }

    // --- membership ---

    // Takes a simulated body out of the Bullet world, keeping its motion in the component.
    void PullOut(BodyRecord& b, bool rebuildLater = true) {
        if (b.inWorld) {
            // While a body is in the Bullet world its current velocity lives there. It is saved
            // before removal because RebuildBody starts the new body from the component's values;
            // without this a resize or layer change would stop a moving body.
            b.rigid->m_Velocity = FromBullet(b.body->getLinearVelocity());
            b.rigid->m_AngularVelocity = FromBullet(b.body->getAngularVelocity());
            world.removeRigidBody(b.body.get());
            b.inWorld = false;
        }
        // RebuildBody passes false because it is already rebuilding; marking the body again would
        // ask for another rebuild.
        if (!rebuildLater) return;
        b.changed = true;
        structureDirty = true;
    }

    // Frees the collider from whatever holds its shape: its own Bullet object, or the body it is
    // part of. The owner leaves the Bullet world before the part is dropped from its list, since
    // its shape may still refer to this one, and is marked for a rebuild without it.
    void Detach(ColliderRecord& c) {
        if (c.fixed && c.fixed->isInWorld()) world.removeRigidBody(c.fixed.get());
        c.fixed.reset();
        if (c.owner) {
            PullOut(*c.owner);
            std::erase(c.owner->parts, &c);
            c.owner = nullptr;
        }
        c.awake = false;
        c.changed = true;
    }

    // The simulated body a collider is part of: a running, non-kinematic body on its own object.
    BodyRecord* DesiredOwner(const ColliderRecord& c) {
        // Looks at the collider's own object, not at its parents. Kinematic bodies and bodies
        // without a record are passed over. A trigger gets no owner even beside a simulated body,
        // so it stays a fixed object, and the warning is given once per world.
        for (RigidBody* rb : c.collider->Object().GetAll<RigidBody>()) {
            if (!rb->m_Record || rb->m_Kinematic) continue;
            if (c.collider->IsTrigger()) {
                if (!warnedTriggerOnBody) {
                    EngineLog::Warning(
                        "trigger collider on a simulated body's object follows its transform: " +
                        c.collider->Object().Name());
                    warnedTriggerOnBody = true;
                }
                return nullptr;
            }
            return rb->m_Record;
        }
        return nullptr;
    }

    // Works in three passes: settle which body owns which collider, rebuild the changed fixed
    // objects, then rebuild the changed bodies. Bodies come last because their lists of parts must
    // be final before a shape is made from them.
    void Flush() {
        if (!structureDirty) return;
        structureDirty = false;
        for (auto& [id, c] : colliders) {
            BodyRecord* want = DesiredOwner(*c);
            RigidBody* eventBody = c->collider->AttachedBody();
            const bool carries = eventBody && eventBody->m_Kinematic && !want;
            if (want != c->owner) {
                Detach(*c);
                c->owner = want;
                if (want) {
                    want->parts.push_back(c.get());
                    // Sorted by id so that the order in which parts joined has no influence. The
                    // order matters: the first part supplies the body's surface, and a part's
                    // position in the list is its child index in the compound.
                    std::sort(want->parts.begin(), want->parts.end(),
                              [](const ColliderRecord* x, const ColliderRecord* y) { return x->id < y->id; });
                    PullOut(*want);
                }
            }
            if (carries != c->carriesMotion) c->changed = true;
            c->eventBody = eventBody;
            c->carriesMotion = carries;
            // A changed part is not rebuilt alone. Its body is marked instead, and RebuildBody
            // renews the part's shape along with the mass properties.
            if (c->owner && c->changed) PullOut(*c->owner);
        }
        for (auto& [id, c] : colliders)
            if (!c->owner && c->changed) RebuildFixed(*c);
        for (auto& [id, b] : bodies)
            if (b->changed) RebuildBody(*b);
        // Detach and PullOut set the flag again during the first pass. The later passes have
        // already done that work, so it is cleared a second time to spare the next step a needless
        // run.
        structureDirty = false;
    }

    // Copies the values into the Bullet body, so a later change to the material shows only after a
    // rebuild. Without a material the defaults of PhysicsMaterial apply, 0.6 and 0.
    void ApplySurface(btRigidBody& body, const Collider& collider) {
        const PhysicsMaterialPtr& m = collider.Material();
        body.setFriction(m ? m->friction : 0.6f);
        body.setRestitution(m ? m->bounciness : 0.f);
    }

    // A collider that follows its transform: its own kinematic Bullet object.
    void RebuildFixed(ColliderRecord& c) {
        Collider& collider = *c.collider;
        const Transform& t = collider.GetTransform();
        const ColliderShape s = collider.WorldShape();
        // Removal drops the cached pairs made with the old shape, and adding the object again
        // below is what gives Bullet the new layer group and mask.
        if (c.fixed && c.fixed->isInWorld()) world.removeRigidBody(c.fixed.get());
        std::unique_ptr<btCollisionShape> old;
        if (!c.shape || !s.SameSize(c.built)) {
            // The old shape is kept alive until the Bullet object points at the new one.
            old = std::move(c.shape);
            c.shape = MakeBulletShape(s);
        }
        if (!c.fixed) {
            btRigidBody::btRigidBodyConstructionInfo info(0.f, nullptr, c.shape.get());
            c.fixed = std::make_unique<btRigidBody>(info);
        } else {
            c.fixed->setCollisionShape(c.shape.get());
        }
        old.reset(); // no longer referenced by any pair or object
        btRigidBody& body = *c.fixed;
        int flags = btCollisionObject::CF_KINEMATIC_OBJECT;
        // Bullet still finds contact points for a trigger, which the events need, but the solver
        // does not push anything apart.
        if (collider.IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        body.setCollisionFlags(flags);
        ApplySurface(body, collider);
        const btTransform pose = MakeTransform(s.center, s.rotation);
        body.setWorldTransform(pose);
        // With both poses equal Bullet sees no movement, so placing or rebuilding a collider gives
        // it no velocity to push others with.
        body.setInterpolationWorldTransform(pose);
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.setUserPointer(&c);
        body.setUserIndex(static_cast<int>(RecordKind::Collider));
        c.layer = collider.Object().Layer();
        world.addRigidBody(&body, Group(c.layer), Mask(c.layer));
        // Starts asleep; SyncFixed wakes it when its transform moves.
        body.forceActivationState(ISLAND_SLEEPING);
        c.awake = false;
        c.built = s;
        c.changed = false;
        c.watch.Capture(t);
    }

    void RebuildBody(BodyRecord& b) {
        RigidBody& rb = *b.rigid;
        PullOut(b, false);
        b.changed = false;
        b.compound.reset();
        // A body without parts, or a kinematic one, stays out of the Bullet world. `changed` is
        // already cleared, so it is not tried again until something marks it.
        if (b.parts.empty() || rb.m_Kinematic) return;
        const Transform& t = rb.GetTransform();
        const Vector3 scale = t.LossyScale();
        float inner = kInfinity;
        for (ColliderRecord* part : b.parts) {
            // The shape is measured at the origin without rotation, with just the scale applied,
            // so its centre comes out as the offset from the body's origin.
            const ColliderShape local =
                part->collider->ShapeAt(Vector3::Zero(), Quaternion::Identity(), scale);
            if (!part->shape || !local.SameSize(part->built)) part->shape = MakeBulletShape(local);
            part->built = local;
            part->offset = local.center;
            part->changed = false;
            part->eventBody = &rb;
            inner = std::min(inner, InnerRadius(local));
            part->watch.Invalidate();
        }
        btCollisionShape* shape = b.parts.front()->shape.get();
        // A single centred part is used directly. Otherwise a compound is needed, because Bullet
        // takes a body's origin as its centre of mass and shapes away from it must be child shapes
        // with an offset.
        if (b.parts.size() > 1 || b.parts.front()->offset != Vector3::Zero()) {
            b.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.parts.size()));
            // Children are added in the order of `parts`; RecordOf turns a child index back into a
            // collider by relying on this.
            for (ColliderRecord* part : b.parts)
                b.compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBullet(part->offset)),
                                          part->shape.get());
            shape = b.compound.get();
        }
        // Bullet treats mass 0 as an immovable object, so a zero or negative mass is raised to a
        // tiny positive one.
        const float mass = std::max(rb.m_Mass, 1e-6f);
        btVector3 inertia(0, 0, 0);
        shape->calculateLocalInertia(mass, inertia);
        if (!b.body) {
            btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
            b.body = std::make_unique<btRigidBody>(info);
        } else {
            b.body->setCollisionShape(shape);
            b.body->setMassProps(mass, inertia);
            b.body->updateInertiaTensor();
        }
        btRigidBody& body = *b.body;
        body.setCollisionFlags(0);
        // A Bullet body has one friction and one restitution, so the part with the lowest id
        // decides them for the whole body.
        ApplySurface(body, *b.parts.front()->collider);
        // Bullet's own damping is off because SyncBody applies the drag; having both would slow
        // the body twice.
        body.setDamping(0.f, 0.f);
        body.setSleepingThresholds(0.f, 0.f);
        // Simulated bodies do not fall asleep, so they keep reacting when something beneath them
        // is moved or removed.
        body.forceActivationState(DISABLE_DEACTIVATION);
        // Continuous detection once a step moves the body more than half its inner radius.
        body.setCcdMotionThreshold(inner * 0.5f);
        // The swept sphere is a little smaller than the smallest part. With an inner radius of
        // 0.5, a step of more than 0.25 is swept with a sphere of radius 0.475.
        body.setCcdSweptSphereRadius(inner * 0.95f);
        // The flag must be in place before addRigidBody, which gives the world's gravity to bodies
        // that lack it. SetGravity on the world skips flagged bodies in the same way, so one that
        // opted out keeps its zero gravity.
        int flags = body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
        if (!rb.m_UseGravity) flags |= BT_DISABLE_WORLD_GRAVITY;
        body.setFlags(flags);
        body.setGravity(rb.m_UseGravity ? ToBullet(owner.m_Gravity) : btVector3(0, 0, 0));
        const btTransform pose = MakeTransform(t.Position(), t.Rotation());
        body.setWorldTransform(pose);
        body.setInterpolationWorldTransform(pose);
        body.setLinearVelocity(ToBullet(rb.m_Velocity));
        body.setAngularVelocity(ToBullet(rb.m_AngularVelocity));
        body.clearForces();
        body.setUserPointer(&b);
        body.setUserIndex(static_cast<int>(RecordKind::Body));
        b.layer = rb.Object().Layer();
        world.addRigidBody(&body, Group(b.layer), Mask(b.layer));
        b.inWorld = true;
        b.watch.Capture(t);
    }

    // --- each step ---

    void SyncFixed(ColliderRecord& c) {
        const Transform& t = c.collider->GetTransform();
        if (t.Object().Layer() != c.layer) {
            // Bullet reads group and mask when an object is added, so a new layer needs a removal
            // and a fresh add.
            RebuildFixed(c);
            return;
        }
        if (c.watch.Changed(t)) {
            const ColliderShape s = c.collider->WorldShape();
            if (!s.SameSize(c.built)) {
                RebuildFixed(c);
                return;
            }
            btRigidBody& body = *c.fixed;
            const btTransform pose = MakeTransform(s.center, s.rotation);
            body.setWorldTransform(pose);
            // Teleported unless a kinematic body carries it: then Bullet derives
            // the motion from the old pose and pushes what it touches.
            if (!c.carriesMotion) body.setInterpolationWorldTransform(pose);
            body.activate(true);
            world.updateSingleAabb(&body);
            c.awake = true;
            c.built = s;
            c.watch.Capture(t);
        } else if (c.awake) {
            // First step without movement after a move. Bullet keeps the velocity it derived from
            // that move, so it is cleared here; otherwise the resting collider would go on pushing
            // what touches it, like a conveyor belt.
            btRigidBody& body = *c.fixed;
            body.setInterpolationWorldTransform(body.getWorldTransform());
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            body.forceActivationState(ISLAND_SLEEPING);
            c.awake = false;
        }
    }

    void SyncBody(BodyRecord& b, float step) {
        if (!b.inWorld) return; // kinematic, or without colliders: nothing to simulate
        RigidBody& rb = *b.rigid;
        const Transform& t = rb.GetTransform();
        if (t.Object().Layer() != b.layer)
            RebuildBody(b);
        else if (b.watch.Changed(t)) {
            // WriteBack records the pose it wrote, so a change seen here came from elsewhere. With
            // the part sizes unchanged the body is teleported and keeps its velocity; a new size
            // calls for a rebuild.
            const Vector3 scale = t.LossyScale();
            bool resized = false;
            for (ColliderRecord* part : b.parts)
                resized = resized || !part->collider->ShapeAt(Vector3::Zero(), Quaternion::Identity(), scale)
                                          .SameSize(part->built);
            if (resized) {
                RebuildBody(b);
            } else {
                const btTransform pose = MakeTransform(t.Position(), t.Rotation());
                b.body->setWorldTransform(pose);
                b.body->setInterpolationWorldTransform(pose);
                world.updateSingleAabb(b.body.get());
                b.watch.Capture(t);
            }
        }
        if (!b.inWorld) return;
        btRigidBody& body = *b.body;
        btVector3 v = body.getLinearVelocity() * ApplyDrag(rb.m_Drag, step);
        btVector3 w = body.getAngularVelocity() * ApplyDrag(rb.m_AngularDrag, step);
        const btScalar maxW = rb.m_MaxAngularVelocity;
        // Shortens the spin to the limit and keeps its axis: a speed of 10 with a limit of 7 is
        // scaled by 0.7. The strict comparison also means a zero spin is not divided by its
        // length.
        if (w.length2() > maxW * maxW) w *= maxW / w.length();
        body.setLinearVelocity(v);
        body.setAngularVelocity(w);
        // Taken after drag and before the solver runs, so that contact events can report the speed
        // of the approach rather than that after the bounce.
        b.preStepVelocity = FromBullet(v);
    }

    void WriteBack(BodyRecord& b) {
        btRigidBody& body = *b.body;
        const btScalar maxW = b.rigid->m_MaxAngularVelocity;
        const btVector3 w = body.getAngularVelocity();
        // Limited again because contacts in the step may have added spin since SyncBody.
        if (w.length2() > maxW * maxW) body.setAngularVelocity(w * (maxW / w.length()));
        Transform& t = b.rigid->GetTransform();
        const btTransform& pose = body.getWorldTransform();
        t.SetPosition(FromBullet(pose.getOrigin()));
        t.SetRotation(FromBullet(pose.getRotation()));
        // Without this the next SyncBody would take the simulation's own movement for an outside
        // change and teleport the body.
        b.watch.Capture(t);
    }

    // The user index tells which record type the user pointer holds, so it is checked before the
    // cast. For a compound the child index picks the part, index 1 being parts[1]; a single shape
    // or an index out of range falls back to the first part.
    ColliderRecord* RecordOf(const btCollisionObject* object, int childIndex) const {
        const auto kind = static_cast<RecordKind>(object->getUserIndex());
        if (kind == RecordKind::Collider) return static_cast<ColliderRecord*>(object->getUserPointer());
        if (kind != RecordKind::Body) return nullptr;
        const auto* b = static_cast<const BodyRecord*>(object->getUserPointer());
        if (b->parts.empty()) return nullptr;
        if (b->compound && childIndex >= 0 && childIndex < static_cast<int>(b->parts.size()))
            return b->parts[static_cast<std::size_t>(childIndex)];
        return b->parts.front();
    }

    void CollectContacts() {
        const int manifolds = dispatcher.getNumManifolds();
        for (int i = 0; i < manifolds; ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const int n = m->getNumContacts();
            for (int k = 0; k < n; ++k) {
                const btManifoldPoint& p = m->getContactPoint(k);
                // Looked up per point, not per manifold, because a compound body can touch the
                // same object with several of its colliders.
                const ColliderRecord* a = RecordOf(m->getBody0(), p.m_index0);
                const ColliderRecord* b = RecordOf(m->getBody1(), p.m_index1);
                if (!a || !b) continue;
                const bool trigger = a->collider->IsTrigger() || b->collider->IsTrigger();
                tracker.Observe(a->id, b->id, trigger,
                                {FromBullet(p.getPositionWorldOnA()), FromBullet(p.getPositionWorldOnB()),
                                 FromBullet(p.m_normalWorldOnB), p.getDistance(), p.getAppliedImpulse()});
            }
        }
    }

    // Boxes around the two shapes within the leave distance of each other.
    bool StillNear(std::uint64_t a, std::uint64_t b) const {
        // A collider whose record is gone counts as apart. The box test is coarse: boxes can
        // overlap while the shapes inside them do not touch, which here prolongs a contact rather
        // than ending it early.
        const ColliderRecord* ra = FindCollider(a);
        const ColliderRecord* rb = FindCollider(b);
        if (!ra || !rb) return false;
        Bounds box = ra->collider->WorldBounds();
        box.Expand(2.f * ContactTracker::kLeaveDistance);
        return box.Intersects(rb->collider->WorldBounds());
    }

    Vector3 VelocityOf(const ColliderRecord& c) const {
        // Gives linear velocity without the part from spin. A body taken out of the Bullet world,
        // for instance by an event handler, reads as zero.
        if (c.owner) return c.owner->inWorld ? c.owner->preStepVelocity : Vector3::Zero();
        return c.fixed ? FromBullet(c.fixed->getLinearVelocity()) : Vector3::Zero();
    }

    void Step(float step) {
        Flush();
        for (auto& [id, c] : colliders)
            if (!c->owner && c->fixed) SyncFixed(*c);
        for (auto& [id, b] : bodies)
            SyncBody(*b, step);
        // With 0 substeps allowed Bullet takes exactly one step of the given length instead of
        // saving up time for a fixed rate. At step 0 nothing moves, but the remaining manifolds
        // are still collected and events still go out.
        if (step > 0.f) world.stepSimulation(step, 0, step);
        for (auto& [id, b] : bodies)
            if (b->inWorld) WriteBack(*b);
        CollectContacts();
        events.clear();
        tracker.EndStep(events, [this](std::uint64_t a, std::uint64_t b) { return StillNear(a, b); });
        if (events.empty()) return;
        // Handlers may add and remove colliders; the list is this step's own copy.
        const std::vector<ContactEvent> delivering = std::move(events);
        events.clear();
        // Colliders are looked up by id at delivery, so one that an earlier handler removed is
        // found as null and not through a stale pointer.
        DeliverContactEvents(delivering, {[this](std::uint64_t id) { return FindCollider(id); },
                                          [this](const ColliderRecord& c) { return VelocityOf(c); }});
    }
};

PhysicsWorld::PhysicsWorld(Engine&) {
    m_LayerMasks.fill(kAllLayers);
    // Created in the body, not in the initializer list, because Impl's constructor reads
    // m_Gravity, which is declared after m_Impl and would not be set yet.
    m_Impl = std::make_unique<Impl>(*this);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::OnParentChanged(SceneObject& object) {
    // Which body a collider belongs to may have changed anywhere below; poses
    // are caught by the pose watches anyway.
    if (object.GetInChildren<Collider>(true) || object.GetInChildren<RigidBody>(true))
        m_Impl->structureDirty = true;
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    // Kept here as well because RebuildBody reads it for bodies built later.
    m_Gravity = gravity;
    // Reaches every body except those that opted out of gravity.
    m_Impl->world.setGravity(ToBullet(gravity));
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    // Layers out of range are ignored. Otherwise both rows of the table are written, which keeps
    // it symmetric and lets LayersCollide read just one of them.
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return;
    auto set = [collide](std::uint32_t& mask, int layer) {
        if (collide)
            mask |= LayerBit(layer);
        else
            mask &= ~LayerBit(layer);
    };
    set(m_LayerMasks[static_cast<std::size_t>(a)], b);
    set(m_LayerMasks[static_cast<std::size_t>(b)], a);
    // Group and mask are fixed when an object enters the Bullet world.
    for (auto& [id, c] : m_Impl->colliders)
        c->changed = true;
    for (auto& [id, body] : m_Impl->bodies)
        body->changed = true;
    m_Impl->structureDirty = true;
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
    return (m_LayerMasks[static_cast<std::size_t>(a)] & LayerBit(b)) != 0;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                                bool hitTriggers) const {
    std::optional<RaycastHit> best;
    for (const auto& [id, c] : m_Impl->colliders) {
        const Collider& collider = *c->collider;
        if (!(layerMask & LayerBit(collider.Object().Layer()))) continue;
        if (collider.IsTrigger() && !hitTriggers) continue;
        // Tests the colliders one by one without Bullet, so it needs no step to see moved
        // transforms. Once something is hit the search is cut to that distance: after a hit at 5
        // of 100, later colliders are tried up to 5. At equal distance the older collider wins.
        auto hit = collider.Raycast(ray, best ? best->distance : maxDistance);
        if (hit && (!best || hit->distance < best->distance)) best = hit;
    }
    return best;
}

void PhysicsWorld::Simulate(float step) {
    m_Impl->Step(step);
}

int PhysicsWorld::ObjectCount() const {
    return m_Impl->world.getNumCollisionObjects();
}

std::size_t PhysicsWorld::TouchingPairs() const {
    return m_Impl->tracker.TouchingPairs();
}

// Makes just the record; Flush builds the Bullet object in the next step. A second call for the
// same collider does nothing. The raw pointer given to the collider stays valid because the map
// owns the record through a unique_ptr.
void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider.m_Record) return;
    auto record = std::make_unique<ColliderRecord>();
    record->collider = &collider;
    record->id = m_Impl->nextId++;
    collider.m_Record = record.get();
    m_Impl->colliders.emplace(record->id, std::move(record));
    m_Impl->structureDirty = true;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    ColliderRecord* record = collider.m_Record;
    if (!record) return;
    // Must come before the erase, which frees the shape and the Bullet object. The tracker then
    // drops the collider's pairs, so no End event follows for them.
    m_Impl->Detach(*record);
    m_Impl->tracker.Forget(record->id);
    collider.m_Record = nullptr;
    m_Impl->colliders.erase(record->id);
}

void PhysicsWorld::MarkColliderChanged(Collider& collider) {
    if (!collider.m_Record) return;
    collider.m_Record->changed = true;
    m_Impl->structureDirty = true;
}

void PhysicsWorld::AddBody(RigidBody& body) {
    if (body.m_Record) return;
    auto record = std::make_unique<BodyRecord>();
    record->rigid = &body;
    record->id = m_Impl->nextId++;
    body.m_Record = record.get();
    m_Impl->bodies.emplace(record->id, std::move(record));
    m_Impl->structureDirty = true;
}

void PhysicsWorld::RemoveBody(RigidBody& body) {
    BodyRecord* record = body.m_Record;
    if (!record) return;
    m_Impl->PullOut(*record);
    // The former parts must become fixed objects. Flush will find that they want no owner and have
    // none, which by itself triggers nothing, so `changed` is what gets them rebuilt.
    for (ColliderRecord* part : record->parts) {
        part->owner = nullptr;
        part->changed = true;
    }
    // Also covers colliders that merely report to this body without being part of it; their
    // pointer would dangle once the body is gone.
    for (auto& [id, c] : m_Impl->colliders)
        if (c->eventBody == &body) {
            c->eventBody = nullptr;
            c->changed = true;
        }
    body.m_Record = nullptr;
    m_Impl->bodies.erase(record->id);
    m_Impl->structureDirty = true;
}

void PhysicsWorld::MarkBodyChanged(RigidBody& body) {
    if (!body.m_Record) return;
    // Leaves the Bullet world at once, with its velocity saved in the component, and returns in
    // the next Flush if it still has parts and is not kinematic.
    m_Impl->PullOut(*body.m_Record);
}

} // namespace pf
