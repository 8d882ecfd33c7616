// The track of a scrolling scenery strip: its start and end on one axis and a
// speed that swings back and forth each frame. Its children (the csScroller*
// components) run along it in physics steps and wrap round at the end.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"
#include "presentation/eAxis.h"

namespace pf {
class Transform;
}

class csScrollerParent : public pf::Component {
public:
    eAxis ScrollAxis = eAxis::z;
    pf::Handle<pf::Transform> BeginTr;
    pf::Handle<pf::Transform> EndTr;
    float scrollSpeed = 2.f;
    float begin = 0.f;
    float end = 0.f;
    // Which clock the step size follows: -2..2 the frame time, 3..5 the smoothed
    // frame time, otherwise 1/30 s.
    static inline int mode = 1;

    float getDist() const;
    bool isPositive() const { return end > begin; }
    // Distance of the point from the track's start along the axis.
    float getCurrentPostion(const pf::Vector3& point) const;
    float Delta() const;

    void OnWake() override;
    void OnFrame() override;

private:
    float m_SmoothDelta = 0.f;
};
