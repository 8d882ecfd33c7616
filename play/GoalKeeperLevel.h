// An older keeper-level component that the match does not use (the keeper's
// level lives in the keeper data manager): per level a record of
// responsiveness, fly distance, move speed and animator motions; setting a
// level switches the animator to that level's motions and raises
// EventLevelChanged. Nothing sets a level, so it stays unset (-1).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/render/Animator.h"

#include <vector>

struct LevelGK {
    float responsiveness = 1.f;
    float flyDistance = 1.f;
    float moveSpeed = 1.f;
    pf::AnimatorControllerPtr controller;
};

class GoalKeeperLevel : public pf::Component {
public:
    static inline pf::Event<int> EventLevelChanged;

    std::vector<LevelGK> _levels;
    pf::Handle<pf::Animator> _animator;

    int Level() const { return m_Level; }
    // The current level's record; nothing while no level is set.
    const LevelGK* CurrentLevel() const;
    // A level past the last record is refused with a warning.
    void SetLevel(int level);

private:
    int m_Level = -1;
};
