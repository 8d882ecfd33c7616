// What the rising and the sliding 3D score texts share: the object grows in
// from a hundredth of its size with an elastic ease while it moves along one
// local axis, and switches itself off when the move ends.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenValue.h"

class csFadeTextMesh;

class TextMotionBase : public pf::Component {
public:
    pf::Handle<csFadeTextMesh> csText; // the fade on the same object when not linked
    float fTimeMove = 0.5f;
    float fTimeDelay = 0.5f;
    pf::Vector3 vInitPos;   // local position when it woke
    pf::Vector3 vInitScale; // local scale when it woke
    float fLocalY = 0.f;    // not used

    // The move over fTimeMove + fTimeDelay, the grow over fTimeDelay.
    void Run();

    void OnWake() override;
    void OnDisabled() override;

protected:
    TextMotionBase(pf::TweenAxis axis, float scaleFactor) : m_Axis(axis), m_ScaleFactor(scaleFactor) {}
    virtual float MoveDistance() const = 0;

private:
    pf::TweenAxis m_Axis;
    float m_ScaleFactor; // the end scale is vInitScale times this
    pf::TweenHandle m_Move, m_Grow;
};
