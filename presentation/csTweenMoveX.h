// Makes a 3D score text slide right by fDistMove while it grows to twice its size.
#pragma once

#include "presentation/TextMotionBase.h"

class csTweenMoveX : public TextMotionBase {
public:
    float fDistMove = 2.5f;

    csTweenMoveX() : TextMotionBase(pf::TweenAxis::X, 2.f) {}

protected:
    float MoveDistance() const override { return fDistMove; }
};
