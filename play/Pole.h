// A goal post (or the crossbar): tells the goal judge which area the ball
// touched and where, and plays the post sound and effect.
#pragma once

#include "platform/core/Component.h"
#include "play/Area.h"

class Pole : public pf::Component {
public:
    Area _myPole = Area::None;

    void OnCollisionBegin(const pf::Collision& collision) override;
};
