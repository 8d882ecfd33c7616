// An older keeper component that the match does not use: it stands on reset
// and, when its punch flag is set, punches to a random side with one of the
// punch motions of the keeper's animator.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/render/Animator.h"

class csBrunholt_GoalKeeper : public pf::Component {
public:
    pf::Handle<pf::Animator> _animator; // found below the keeper when not linked
    bool _isPunch = false;

    void OnStart() override;
    void OnFrame() override;
    void reset();

private:
    pf::Animator* FindAnimator();
};
