// One man of the defensive wall: plays his own animations. At rest he breathes
// at a random speed so the men do not move in step; at a kick the wall has him
// jump or block, after a short random delay.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/render/Animator.h"
#include "play/E_WallDefanceAniType.h"

class WallActor : public pf::Component {
public:
    pf::Handle<pf::Animator> m_Animator; // found below the man when not linked
    bool m_ISUpdateBallPosAni = false;

    void OnStart() override;

    // Standing again, at a new random speed; the pending flag cleared.
    void ResetWallActor();
    // The reaction `kind` (speed 1) after `delaySeconds` of game time, or at once
    // for a delay of 0 or less; nothing while the man is switched off.
    void SetWallActorAnimation(E_WallDefanceAniType kind, float delaySeconds);
    // Sets the pending flag whatever the argument (kept as the wall calls it).
    void SetUpdateCampareAni(bool) { m_ISUpdateBallPosAni = true; }

private:
    pf::Animator* FindAnimator();
    void RandomSpeed();
    void PlayReaction(E_WallDefanceAniType kind);
    pf::Routine DelayWallActorAnimation(E_WallDefanceAniType kind, float delaySeconds);
};
