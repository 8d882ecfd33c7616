// A clickable object of the lobby room: a press and release on it (both ray
// casts hitting this same object) moves the lobby camera to the ball view
// (targetCamera 3) or the player view (2). Only while the lobby camera is at
// the room.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector2.h"

namespace pf {
class Camera;
class Transform;
} // namespace pf

class csClickCollision : public pf::Component {
public:
    bool useMainCam = false;
    pf::Handle<pf::Camera> Cam;
    pf::Handle<pf::Transform> selected;
    int targetCamera = 0;

    void OnWake() override;
    void OnFrame() override;

private:
    // The transform the pointer's ray hits within 1000 units; nullptr for none.
    pf::Transform* Pick(const pf::Vector2& screenPoint) const;
    void MoveLobbyCamera();
};
