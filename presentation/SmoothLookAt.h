// Turns its transform towards a target after every frame's updates, with
// damping (a spherical step of frame time x damping) or at once.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

class SmoothLookAt : public pf::Component {
public:
    pf::Handle<pf::Transform> target;
    float damping = 6.f;
    bool smooth = true;

    void OnWake() override;
    void OnLateFrame() override;

private:
    pf::Handle<pf::Transform> _myTransform;
};
