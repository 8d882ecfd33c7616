// The goalkeeper roster (eleven rows) and the current keeper's level: picks the
// row, and so the keeper's texture, by level, and tells the keeper and the
// in-game panel about changes. A scene singleton; the scene sets its links.
#pragma once

#include "data/GoalKeeperInGameData.h"
#include "data/GoalKeeperTableData.h"
#include "foundation/Singleton_Mono.h"

#include <functional>
#include <string>
#include <vector>

namespace pf {
class Random;
}

const std::vector<GoalKeeperTableData>& GoalKeeperRoster();

// The roster row for a level: a random plain keeper (0..8) at level 0 or below,
// row 9 at level 1, row 10 from level 2 on. In multiplayer the row is the level
// itself (the last row beyond the roster), after one unused draw.
int PickGoalKeeperRowIndex(int level, bool multiplayer, pf::Random& random);

// What the manager reaches outside the data: filled by the scene builder. Every
// link may be empty.
struct GoalKeeperLinks {
    // The keeper component's level and visibility (GoalKepperGenelicAI_Com);
    // false when the scene has no keeper.
    std::function<bool(int level)> setKeeperLV;
    std::function<bool()> setVisibleByMode;
    // The play-state hub's keeper texture, given the texture's resource path.
    std::function<void(const std::string& path)> setKeeperTexture;
    // The in-game panel: keeper level and bar; the full refresh with the level-up pop-up.
    std::function<void()> refreshPanelKeeperLV;
    std::function<void()> refreshPanelKeeperChange;
    // The in-game panel's multiplayer flag.
    std::function<bool()> isMultiplayer;
};

class GoalKeeperDataManager : public Singleton_Mono<GoalKeeperDataManager> {
public:
    std::vector<GoalKeeperTableData> m_GoalKipperTableDataList = GoalKeeperRoster();
    GoalKeeperInGameData m_CurrentGoalKeeperInGameData;
    GoalKeeperLinks m_Links;

    GoalKeeperInGameData& CurrentGoalKeeperInGameData() { return m_CurrentGoalKeeperInGameData; }

    void InitSettingGoalKeeperManager(int level);
    void SetGoalKepperEXPVal(int value);
    void SetGoalKepperDownEXPVal(int value);
    void AddExpVal(int amount);
    int GetGoalKepperEXPVal() const { return m_CurrentGoalKeeperInGameData.TotalCurrentExp; }
    GoalKeeperInGameData& GetRandomGoalKeeperData();
    void SetAddLVChangeRandomGoalKeeperData();
    void UpdateLVChangeGoalKeeperData();
    void SetVisibleByMode();

private:
    void PickRow();
    void TellKeeperLevel();
};
