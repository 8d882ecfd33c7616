// The current keeper of a stage: its roster row, level and experience
// (level = experience / 100). Nothing of it is saved.
#pragma once

#include "data/GoalKeeperTableData.h"

class GoalKeeperInGameData {
public:
    GoalKeeperTableData m_GoalKipperTableData;
    int CurrentLV = 0;
    int TotalCurrentExp = 0;
    bool m_ISChange = false;
    int m_PrevLV = 0;
    int m_PrevEXP = 0;

    const GoalKeeperTableData& GoalKipperTableData() const { return m_GoalKipperTableData; }
    bool ISChange() const { return m_ISChange; }

    void SetGoalKepperTableData(const GoalKeeperTableData& row);
    void ResetGoalKepperDatas();
    // Returns true (and sets the change flag) when the level moved.
    bool AddExpVal(int amount);
    bool SetExpVal(int value);
    bool SetDownEXPVal(int value);
    float CurrentLVExpFillVal() const;
    int CurrentLastLV() const { return m_PrevLV + CurrentLV; }

private:
    bool UpdateLevel();
};
