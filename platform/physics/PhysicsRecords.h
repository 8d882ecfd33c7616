// Inside the physics world: the Bullet objects kept for each collider and
// rigid body. Included only by the physics sources; game code never sees
// Bullet.
#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PoseWatch.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace pf {

class Collider;
class RigidBody;
struct BodyRecord;

inline btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

// What a Bullet collision object stands for (its user index).
enum class RecordKind { Collider = 1, Body = 2 };

struct ColliderRecord {
    Collider* collider = nullptr;
    std::uint64_t id = 0;
    std::unique_ptr<btCollisionShape> shape;
    ColliderShape built;                // the size `shape` was made with
    Vector3 offset;                     // shape centre in the owner body's frame (part of a body)
    BodyRecord* owner = nullptr;        // the simulated body it is part of
    std::unique_ptr<btRigidBody> fixed; // its own object when it follows its transform
    RigidBody* eventBody = nullptr;     // body whose object also hears its contacts
    bool carriesMotion = false;         // under a kinematic body: moves push
    bool awake = false;                 // fixed object active this step
    int layer = 0;
    bool changed = true; // rebuild and re-place before the next step
    PoseWatch watch;
};

struct BodyRecord {
    RigidBody* rigid = nullptr;
    std::uint64_t id = 0;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<ColliderRecord*> parts; // in collider creation order
    bool inWorld = false;
    bool changed = true;
    int layer = 0;
    Vector3 preStepVelocity;
    PoseWatch watch;
};

} // namespace pf
