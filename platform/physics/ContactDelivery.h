// Hands the contact events of a step to the components that hear them: every
// running component on each collider's object and, when the collider belongs
// to a rigid body on another object, on that object too. Handlers may switch
// off or destroy colliders and objects; whatever is gone by the time its turn
// comes is skipped.
#pragma once

#include "platform/math/Vector3.h"
#include "platform/physics/ContactTracker.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace pf {

struct ColliderRecord;

struct ContactDeliveryHooks {
    // The record of a collider still in the world, or nullptr.
    std::function<ColliderRecord*(std::uint64_t id)> find;
    // Its velocity before the step.
    std::function<Vector3(const ColliderRecord&)> velocity;
};

void DeliverContactEvents(const std::vector<ContactEvent>& events, const ContactDeliveryHooks& hooks);

} // namespace pf
