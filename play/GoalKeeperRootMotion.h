// An older keeper component that the match does not use: it carries the
// keeper by the ground motion its animator gives the body (the body's local
// travel since the last frame), scaled by the move speed of the keeper's
// GoalKeeperLevel. Without a level set, which is always, it does nothing.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "play/GoalKeeperLevel.h"

class GoalKeeperRootMotion : public pf::Component {
public:
    pf::Handle<GoalKeeperLevel> _level;
    pf::Handle<pf::Transform> _body; // the object the animator moves

    void OnLateFrame() override;

private:
    pf::Vector3 m_Last;
    bool m_HasLast = false;
};
