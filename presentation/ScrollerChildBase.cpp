/*
 * Reads the track's length and start once in OnStart, then advances a running distance in each
 * physics step and derives one world coordinate from it.
 */
#include "presentation/ScrollerChildBase.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/log/EngineLog.h"
#include "presentation/csScrollerParent.h"

void ScrollerChildBase::OnStart() {
    pf::Transform* parent = GetTransform().Parent();
    ScrollParent = parent ? parent->Object().Get<csScrollerParent>() : nullptr;
    const csScrollerParent* track = ScrollParent.Get();
    if (!track) {
        pf::EngineLog::Warning("scenery runner " + Object().Name() + ": no track on its parent object");
        return;
    }
    repeatDist = track->getDist();
    position = track->getCurrentPostion(GetTransform().Position());
    begin = track->begin;
}

void ScrollerChildBase::OnPhysicsStep() {
    const csScrollerParent* track = ScrollParent.Get();
    if (!track || track->scrollSpeed <= 0.f) return;
    position += track->Delta() * track->scrollSpeed;
    // Subtracting the length keeps the overshoot: on a track of 100, a distance of 100.5 becomes
    // 0.5, not 0, so runners keep their spacing.
    if (position > repeatDist) position -= repeatDist;
    pf::Transform& t = GetTransform();
    // Starting from the present position leaves the other two coordinates untouched.
    pf::Vector3 at = t.Position();
    (m_Axis == Axis::X ? at.x : at.z) = begin + m_Sign * position;
    t.SetPosition(at);
}
