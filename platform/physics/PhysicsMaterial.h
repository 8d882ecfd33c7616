// How two surfaces meet: friction and bounciness. Shared between colliders
// (std::shared_ptr), so one change reaches every collider using it. Where two
// colliders touch, the two values of each are averaged. Changes apply the next
// time a collider using it is switched on or resized.
#pragma once

#include <memory>
#include <string>

namespace pf {

struct PhysicsMaterial {
    std::string name;
    float friction = 0.6f;  // 0 slides freely
    float bounciness = 0.f; // 0 no bounce, 1 keeps all speed

    static std::shared_ptr<PhysicsMaterial> Make(std::string name, float friction, float bounciness) {
        return std::make_shared<PhysicsMaterial>(PhysicsMaterial{std::move(name), friction, bounciness});
    }
};

using PhysicsMaterialPtr = std::shared_ptr<PhysicsMaterial>;

} // namespace pf
