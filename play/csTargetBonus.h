// The bonus mini-game board over the goal mouth. Reached through csStatic::Bonus.
//
// Incomplete: only what the kick, the judge and the screen flow reach so far
// (showing the kicked ball, the time-over flag, the panel-hit call); the
// twelve panels, their values, the clock and the prize come with the bonus
// mini-game feature.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"

class csTargetBonus : public pf::Component {
public:
    pf::Handle<pf::Renderer> BallRenderer;
    pf::Handle<pf::Renderer> BShadowRenderer;
    bool timeEnd = true;

    // The value of the panel under the ball at a goal; 0 until the panels exist.
    int findTarget() { return 0; }
    void showBall() { SetBallShown(true); }
    void hideBall() { SetBallShown(false); }

private:
    void SetBallShown(bool on);
};
