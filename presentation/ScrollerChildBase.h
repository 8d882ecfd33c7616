// What the four scenery runners share: in each physics step, while the track's
// speed is above 0, the object advances along the track by the step size times
// the speed, wraps back by the track's length past its end, and is placed at
// the track's start plus or minus that distance on its world x or z.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class csScrollerParent;

class ScrollerChildBase : public pf::Component {
public:
    pf::Handle<csScrollerParent> ScrollParent; // the track on the parent object
    float repeatDist = 0.f;
    float position = 0.f;
    float begin = 0.f;

    void OnStart() override;
    void OnPhysicsStep() override;

protected:
    enum class Axis { X, Z };
    ScrollerChildBase(Axis axis, float sign) : m_Axis(axis), m_Sign(sign) {}

private:
    Axis m_Axis;
    float m_Sign;
};
