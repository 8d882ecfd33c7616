// Bullet shapes for collider geometry (the size part of a ColliderShape).
#pragma once

#include "platform/physics/ColliderShape.h"

#include <memory>

class btCollisionShape;

namespace pf {

std::unique_ptr<btCollisionShape> MakeBulletShape(const ColliderShape& shape);
// The radius of the largest ball that fits the shape: sets how far a body may
// move in a step before continuous collision detection takes over.
float InnerRadius(const ColliderShape& shape);

} // namespace pf
