/*
 * Keeps one keeper's experience and derives the level from it; the three experience setters end in
 * UpdateLevel, which raises the change flag that storing a roster row lowers again.
 */
#include "data/GoalKeeperInGameData.h"

#include <cmath>
#include <limits>

void GoalKeeperInGameData::SetGoalKepperTableData(const GoalKeeperTableData& row) {
    m_GoalKipperTableData = row;
    m_ISChange = false;
}

void GoalKeeperInGameData::ResetGoalKepperDatas() {
    CurrentLV = m_GoalKipperTableData.InitLV;
    TotalCurrentExp = 0;
    m_PrevLV = 0;
    m_PrevEXP = 0;
}

bool GoalKeeperInGameData::UpdateLevel() {
    // Integer division: 250 gives level 2, and 99 still gives 0.
    int level = TotalCurrentExp / 100;
    if (level == CurrentLV) return false;
    m_ISChange = true;
    CurrentLV = level;
    return true;
}

bool GoalKeeperInGameData::AddExpVal(int amount) {
    // Saturate rather than wrap: a wrapped total would drop the keeper to a negative level.
    long long sum = static_cast<long long>(TotalCurrentExp) + amount;
    if (sum > std::numeric_limits<int>::max()) sum = std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) sum = std::numeric_limits<int>::min();
    TotalCurrentExp = static_cast<int>(sum);
    return UpdateLevel();
}

bool GoalKeeperInGameData::SetExpVal(int value) {
    TotalCurrentExp = value;
    return UpdateLevel();
}

bool GoalKeeperInGameData::SetDownEXPVal(int value) {
    // Saved first, because SetExpVal overwrites the experience and may overwrite the level.
    m_PrevLV = CurrentLV;
    m_PrevEXP = TotalCurrentExp;
    return SetExpVal(value);
}

// The part of the current level already earned: 250 gives 0.5, and exactly 300 gives 0.
float GoalKeeperInGameData::CurrentLVExpFillVal() const {
    return std::fmod(static_cast<float>(TotalCurrentExp), 100.0f) * 0.01f;
}
