// Makes a 3D score text rise by fHeightMove while it grows back to its size.
#pragma once

#include "presentation/TextMotionBase.h"

class csTweenMoveUP : public TextMotionBase {
public:
    float fHeightMove = 1.7f;

    csTweenMoveUP() : TextMotionBase(pf::TweenAxis::Y, 1.f) {}

protected:
    float MoveDistance() const override { return fHeightMove; }
};
