/*
 * Turns a punch flag set from outside into one animator trigger on the next frame, with a random
 * reach and side.
 */
#include "play/csBrunholt_GoalKeeper.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

#include <string>

pf::Animator* csBrunholt_GoalKeeper::FindAnimator() {
    if (!_animator) _animator = Object().GetInChildren<pf::Animator>(true);
    return _animator.Get();
}

void csBrunholt_GoalKeeper::OnStart() {
    FindAnimator();
}

void csBrunholt_GoalKeeper::reset() {
    _isPunch = false;
    if (pf::Animator* a = FindAnimator()) a->Play("stand");
}

void csBrunholt_GoalKeeper::OnFrame() {
    if (!_isPunch) return;
    // Cleared before the animator lookup, so a request is used up even when no animator is found.
    _isPunch = false;
    pf::Animator* a = FindAnimator();
    if (!a) return;
    pf::Random& random = GetEngine().Rand();
    // The upper bound is exclusive, giving 6 to 9 and triggers such as "punch_7L".
    const int reach = random.Range(6, 10);
    const char side = random.Range(0, 2) == 0 ? 'L' : 'R';
    a->SetTrigger("punch_" + std::to_string(reach) + side);
}
