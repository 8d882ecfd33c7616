// The closest collider a ray cast found.
#pragma once

#include "platform/math/Vector3.h"

namespace pf {

class Collider;
class RigidBody;

struct RaycastHit {
    Vector3 point;
    Vector3 normal; // surface normal at the point, facing the ray's origin side
    float distance = 0.f;
    Collider* collider = nullptr;
    RigidBody* rigidBody = nullptr;
};

} // namespace pf
