// What a component hears when its collider touches another: the other side,
// the contact points and how fast the two met. Delivered by the physics world
// to every running component on the collider's object (and on the object of the
// rigid body it belongs to). Pointers are valid during the call only.
#pragma once

#include "platform/math/Vector3.h"

#include <vector>

namespace pf {

class Collider;
class RigidBody;
class SceneObject;

struct ContactPoint {
    Vector3 point;        // midway between the two surfaces
    Vector3 normal;       // from the other collider towards this one
    float separation = 0; // negative while the two overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    Collider* collider = nullptr;   // the other collider
    SceneObject* object = nullptr;  // its object
    RigidBody* rigidBody = nullptr; // the body it belongs to, if any
    Collider* thisCollider = nullptr;
    // Velocity of this side relative to the other, as it was before the step
    // in which they met (zero vector on end events).
    Vector3 relativeVelocity;
    std::vector<ContactPoint> contacts; // empty on end events
};

} // namespace pf
