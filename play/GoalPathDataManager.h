// The goal-target path rule of a stage: whether a goal must first pass the
// gates of a path, how many, and along which of the prepared path shapes.
//
// Incomplete: the path shapes, their gates and the laying out of a path for
// each turn come with the goal-path feature; until then no shape is laid out,
// so every goal reads as having passed every gate.
#pragma once

#include "foundation/Singleton_Mono.h"

class GoalPathDrawLine_Com; // a path shape, with the goal-path feature

class GoalPathDataManager : public Singleton_Mono<GoalPathDataManager> {
public:
    bool m_ISUseGoalTargetPath = false;
    int m_CurrentMissionTargetPathCount = 0;
    int m_CurrentMissionTargetPatModeNum = 0;

    bool ISUseGoalTargetPath() const { return m_ISUseGoalTargetPath; }
    void SetUseGoalTargetPath(int count, int modeNum) {
        m_CurrentMissionTargetPathCount = count;
        m_CurrentMissionTargetPatModeNum = modeNum;
        m_ISUseGoalTargetPath = count > 0;
    }
    // The shape laid out for this turn; none while there are no shapes.
    GoalPathDrawLine_Com* SetRandomGoalPathDrawLine() { return nullptr; }
    bool ISCurrentTargetAllCollision() const {
        Debug::LogError(" ISCurrentTargetAllCollision Null Data : ");
        return true;
    }
};
