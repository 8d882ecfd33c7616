/*
 * Keeps the current goalkeeper's level, roster row and texture in step with the experience earned.
 * An experience change goes into m_CurrentGoalKeeperInGameData, which works out the level and
 * raises m_ISChange when it moves. UpdateLVChangeGoalKeeperData later acts on that flag: it tells
 * the keeper its level, picks a new row and refreshes the panel. Storing the row clears the flag,
 * so one level move is handled once. The scene is reached through m_Links, and each link is tested
 * before it is called.
 */
#include "data/GoalKeeperDataManager.h"

#include "foundation/Debug.h"
#include "platform/core/Engine.h"
#include "platform/math/Random.h"

namespace {

GoalKeeperTableData Keeper(int id, const char* name, int level, const char* thumb, const char* tex) {
    GoalKeeperTableData row;
    row.GoalKipperID = id;
    row.Name = name;
    row.InitLV = level;
    row.ThumImgStr = thumb;
    row.PathTex = tex;
    return row;
}

} // namespace

// Built on the first call and shared from then on. PickGoalKeeperRowIndex relies on the order:
// rows 0 to 8 are the level 0 keepers, 9 is level 1 and 10 is level 2.
const std::vector<GoalKeeperTableData>& GoalKeeperRoster() {
    static const std::vector<GoalKeeperTableData> roster = {
        Keeper(0, "Zandrel", 0, "UniformFootball_Korea", "Uniform_Keeper/map_npck_nomal"),
        Keeper(1, "Kovrin", 0, "UniformFootball_BosniaAndHerzegovina", "Uniform_Keeper/map_npck_nomal1"),
        Keeper(2, "Lustavo", 0, "UniformFootball_Cameroon", "Uniform_Keeper/map_npck_nomal2"),
        Keeper(3, "Merrigo", 0, "UniformFootball_Argentina", "Uniform_Keeper/map_npck_nomal3"),
        Keeper(4, "Nalbeck", 0, "UniformFootball_blue", "Uniform_Keeper/map_npck_nomal4"),
        Keeper(5, "Ostrevan", 0, "UniformFootball_Argentina", "Uniform_Keeper/map_npck_nomal5"),
        Keeper(6, "Pardemo", 0, "UniformFootball_Cameroon", "Uniform_Keeper/map_npck_nomal6"),
        Keeper(7, "Quelsar", 0, "UniformFootball_Argentina", "Uniform_Keeper/map_npck_nomal7"),
        Keeper(8, "Rindholt", 0, "UniformFootball_Cameroon", "Uniform_Keeper/map_npck_nomal8"),
        Keeper(9, "Sarvenko", 1, "UniformFootball_Argentina", "Uniform_Keeper/map_npck_LV2"),
        Keeper(10, "Sarvenko", 2, "UniformFootball_Argentina", "Uniform_Keeper/map_npck_LV3"),
    };
    return roster;
}

int PickGoalKeeperRowIndex(int level, bool multiplayer, pf::Random& random) {
    const int count = static_cast<int>(GoalKeeperRoster().size());
    if (multiplayer) {
        (void)random.Range(0, count); // drawn and not used, as the single-player pick draws
        // With eleven rows, level 10 is the last that maps to itself; level 11 is logged and gives
        // row 10.
        if (level >= count) {
            Debug::LogErrorFormat("GoalKeeper RandomIndex : {0}", level);
            return count - 1;
        }
        return level < 0 ? 0 : level;
    }
    if (level <= 0) return random.Range(0, 9);
    return level == 1 ? 9 : 10;
}

// Reads CurrentLV, so it must run after the experience has been updated. An empty link and a link
// that returns false end in the same log line.
void GoalKeeperDataManager::TellKeeperLevel() {
    if (!m_Links.setKeeperLV || !m_Links.setKeeperLV(m_CurrentGoalKeeperInGameData.CurrentLV))
        Debug::Log("GoalKeeper Object Null : ");
}

// The level is set before the experience so that both agree: level 2 stores 200, UpdateLevel finds
// 200 / 100 == 2, and the change flag is not raised.
void GoalKeeperDataManager::InitSettingGoalKeeperManager(int level) {
    m_CurrentGoalKeeperInGameData.CurrentLV = level;
    SetGoalKepperEXPVal(level * 100);
}

void GoalKeeperDataManager::SetGoalKepperEXPVal(int value) {
    m_CurrentGoalKeeperInGameData.SetExpVal(value);
    TellKeeperLevel();
    if (m_Links.refreshPanelKeeperLV) m_Links.refreshPanelKeeperLV();
}

void GoalKeeperDataManager::SetGoalKepperDownEXPVal(int value) {
    m_CurrentGoalKeeperInGameData.SetDownEXPVal(value);
    TellKeeperLevel();
    if (m_Links.refreshPanelKeeperLV) m_Links.refreshPanelKeeperLV();
}

// Does not tell the keeper about a new level. The raised flag holds that back until
// UpdateLVChangeGoalKeeperData runs.
void GoalKeeperDataManager::AddExpVal(int amount) {
    m_CurrentGoalKeeperInGameData.AddExpVal(amount);
    if (m_Links.refreshPanelKeeperLV) m_Links.refreshPanelKeeperLV();
}

void GoalKeeperDataManager::PickRow() {
    bool multiplayer = m_Links.isMultiplayer && m_Links.isMultiplayer();
    pf::Engine* engine = pf::Engine::Current();
    // Used only when no engine is running, so that a pick still has a generator to draw from.
    pf::Random fallback;
    pf::Random& random = engine ? engine->Rand() : fallback;
    int index = PickGoalKeeperRowIndex(m_CurrentGoalKeeperInGameData.CurrentLV, multiplayer, random);
    // The index was computed from the size of GoalKeeperRoster(), while this list is a separate,
    // public copy. If it has been shortened, at() throws instead of reading past the end.
    const GoalKeeperTableData& row = m_GoalKipperTableDataList.at(static_cast<std::size_t>(index));
    m_CurrentGoalKeeperInGameData.SetGoalKepperTableData(row);
    if (m_Links.setKeeperTexture) m_Links.setKeeperTexture(row.PathTex);
}

// The result refers to the manager's own data, not to a copy, so later picks and level changes
// show through it.
GoalKeeperInGameData& GoalKeeperDataManager::GetRandomGoalKeeperData() {
    PickRow();
    TellKeeperLevel();
    return m_CurrentGoalKeeperInGameData;
}

void GoalKeeperDataManager::SetAddLVChangeRandomGoalKeeperData() {
    PickRow();
    if (m_Links.refreshPanelKeeperChange) m_Links.refreshPanelKeeperChange();
}

// The flag must be tested before the pick, because PickRow clears it.
void GoalKeeperDataManager::UpdateLVChangeGoalKeeperData() {
    if (!m_CurrentGoalKeeperInGameData.m_ISChange) return;
    TellKeeperLevel();
    SetAddLVChangeRandomGoalKeeperData();
}

void GoalKeeperDataManager::SetVisibleByMode() {
    if (!m_Links.setVisibleByMode || !m_Links.setVisibleByMode())
        Debug::Log(" SetVisibleByMode Null Data : ");
}
