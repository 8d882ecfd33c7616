// The turn driver: after every shot-finished event it waits `resetAfter`
// seconds of game time and then runs the ball controller's turn decision; a
// turn prepared in the meantime drops the pending decision.
#pragma once

#include "platform/core/Component.h"
#include "play/Area.h"
#include "play/RunAfter.h"

class AutoResetAfterShootFinish : public pf::Component {
public:
    float resetAfter = 1.5f;

    bool RandomNewPos() const { return m_RandomNewPos; }

    void OnStart() override;
    void OnDestroyed() override;

    void OnShootFinished(bool isGoal, Area area);
    void OnNewTurn();

private:
    bool m_RandomNewPos = false;
    RunAfter::Task m_Decision; // made once and reused
};
