/*
 * Queues a reset of ShootAI after each finished shot and drops it when a new turn is prepared,
 * staying subscribed to both static events from start until destruction.
 */
#include "play/AutoResetAfterShootFinish.h"

#include "play/GoalDetermine.h"
#include "play/ShootAI.h"

void AutoResetAfterShootFinish::OnStart() {
    m_RandomNewPos = true;
    GoalDetermine::EventFinishShoot += GoalEvent::Bind(this, &AutoResetAfterShootFinish::OnShootFinished);
    Shoot::EventDidPrepareNewTurn += pf::Delegate<void()>::Bind(this, &AutoResetAfterShootFinish::OnNewTurn);
}

void AutoResetAfterShootFinish::OnDestroyed() {
    GoalDetermine::EventFinishShoot -= GoalEvent::Bind(this, &AutoResetAfterShootFinish::OnShootFinished);
    Shoot::EventDidPrepareNewTurn -= pf::Delegate<void()>::Bind(this, &AutoResetAfterShootFinish::OnNewTurn);
}

void AutoResetAfterShootFinish::OnShootFinished(bool, Area) {
    if (!m_Decision)
        m_Decision = [] {
            // Looked up when the task runs, not when it is queued, so a controller that disappears
            // during the wait is skipped.
            if (ShootAI* shoot = ShootAI::shareAI.Get()) shoot->reset();
        };
    RunAfter::runAfter(Object(), m_Decision, resetAfter);
}

void AutoResetAfterShootFinish::OnNewTurn() {
    RunAfter::removeTasks(Object());
}
