/*
 * Moves the keeper's own transform by the body's local x and z travel between late frames.
 */
#include "play/GoalKeeperRootMotion.h"

void GoalKeeperRootMotion::OnLateFrame() {
    GoalKeeperLevel* level = _level.Get();
    pf::Transform* body = _body.Get();
    const LevelGK* record = level ? level->CurrentLevel() : nullptr;
    if (!record || !body) {
        // Without this, the first step after a gap would apply all the travel made meanwhile.
        m_HasLast = false;
        return;
    }
    const pf::Vector3 now = body->LocalPosition();
    if (m_HasLast) {
        const pf::Vector3 step{now.x - m_Last.x, 0.f, now.z - m_Last.z};
        GetTransform().Translate(step * record->moveSpeed);
    }
    m_Last = now;
    m_HasLast = true;
}
