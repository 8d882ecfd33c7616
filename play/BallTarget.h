// The aim marker: keeps a marker at the point where the kicked ball's flight
// line crosses the goal plane, each physics step of the flight; the keeper
// and the wall read it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/physics/RigidBody.h"
#include "play/Area.h"

class BallTarget : public pf::Component {
public:
    static inline pf::Handle<BallTarget> share;

    pf::Handle<pf::Transform> _ball;
    pf::Handle<pf::RigidBody> _ballRigidbody;
    pf::Handle<pf::Transform> _ballTarget;
    pf::Handle<pf::Transform> _endPoint;
    pf::Handle<pf::Transform> _ballTargetPrevious;
    pf::Vector3 _previousPos;
    bool _isShoot = false;

    void OnWake() override;
    void OnStart() override;
    void OnDestroyed() override;
    void OnPhysicsStep() override;

    void event_shoot() { _isShoot = true; }
    void shootFinish(bool, Area) { _isShoot = false; }
};
