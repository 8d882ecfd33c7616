// The goal-target path rule of a stage: whether a goal must first pass the
// gates of a path, how many, and along which of the prepared path shapes
// (the manager's children, in order). Each turn the chosen shape is laid out
// from the ball spot to the goal; the hub asks on every goal whether every
// gate in play was passed.
#pragma once

#include "foundation/Singleton_Mono.h"

#include <vector>

class GoalPathDrawLine_Com;

class GoalPathDataManager : public Singleton_Mono<GoalPathDataManager> {
public:
    std::vector<pf::Handle<GoalPathDrawLine_Com>> ChildPathCoreComList;
    bool m_ISUseGoalTargetPath = false;
    int m_CurrentMissionTargetPathCount = 0;
    int m_CurrentMissionTargetPatModeNum = 0;
    pf::Handle<GoalPathDrawLine_Com> m_CurrentGoalPathDrawLineCom;

    bool ISUseGoalTargetPath() const { return m_ISUseGoalTargetPath; }
    void SetUseGoalTargetPath(int count, int modeNum);
    // Lays out the stage's shape for this turn and hides the others; none
    // while the rule is off or when the index names no shape.
    GoalPathDrawLine_Com* SetRandomGoalPathDrawLine();
    bool ISCurrentTargetAllCollision() const;
    void HideAllGoalPathDrawLine();

    // Developer tool and uncalled code.
    void Editor_SetChildGoalPathCom();
    bool ISCurrentGoalPathDrawLine() const { return static_cast<bool>(m_CurrentGoalPathDrawLineCom); }
};
