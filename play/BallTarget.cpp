/*
 * Between the shot and its finish, extends the ball's current velocity as a straight line to the
 * plane through _endPoint and puts the marker there. The curve of the flight enters only through
 * the velocity read anew at each step.
 */
#include "play/BallTarget.h"

#include "platform/math/MathUtil.h"
#include "play/GoalDetermine.h"
#include "play/Shoot.h"

#include <algorithm>
#include <cmath>

void BallTarget::OnWake() {
    share = this;
    if (!_ballRigidbody)
        if (pf::Transform* ball = _ball.Get()) _ballRigidbody = ball->Object().Get<pf::RigidBody>();
}

void BallTarget::OnStart() {
    Shoot::EventShoot += pf::Delegate<void()>::Bind(this, &BallTarget::event_shoot);
    GoalDetermine::EventFinishShoot += GoalEvent::Bind(this, &BallTarget::shootFinish);
}

void BallTarget::OnDestroyed() {
    Shoot::EventShoot -= pf::Delegate<void()>::Bind(this, &BallTarget::event_shoot);
    GoalDetermine::EventFinishShoot -= GoalEvent::Bind(this, &BallTarget::shootFinish);
}

void BallTarget::OnPhysicsStep() {
    if (!_isShoot) return;
    pf::RigidBody* body = _ballRigidbody.Get();
    pf::Transform* marker = _ballTarget.Get();
    pf::Transform* plane = _endPoint.Get();
    if (!body || !marker || !plane) return;
    const pf::Vector3 ball = body->Position();
    const pf::Vector3 v = body->Velocity();
    if (pf::SqrMagnitude(v) > 0.001f) {
        const pf::Vector3 dir = pf::Normalized(v);
        const pf::Vector3 normal = plane->Up();
        const float along = pf::Dot(dir, normal);
        if (std::fabs(along) > pf::kEpsilon) {
            // Distance along dir to the plane. With the ball at the origin, a plane at z = 8
            // facing along z and dir (0.6, 0, 0.8), t is 8 / 0.8 = 10; the point (6, 0, 8) is then
            // clamped to x = 5.
            const float t = pf::Dot(plane->Position() - ball, normal) / along;
            pf::Vector3 p = ball + dir * t;
            p.y = pf::Clamp(p.y, 0.f, 3.f);
            p.x = pf::Clamp(p.x, -5.f, 5.f);
            marker->SetPosition(p);
        } else {
            // Flight parallel to the plane never meets it, so only the plane's depth is used.
            marker->SetPosition({ball.x, ball.y, plane->Position().z});
        }
    } else {
        marker->SetPosition(pf::Vector3::Zero());
    }
    _previousPos = ball;
    if (pf::Transform* prev = _ballTargetPrevious.Get()) prev->SetPosition(ball);
}
