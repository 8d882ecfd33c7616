/*
 * Checks the keeper's level rules, the choice of a roster row for a level, and the manager that
 * joins the two. Experience changes the level at once, but the keeper's look follows only when
 * UpdateLVChangeGoalKeeperData is called. The manager test puts recording functions into m_Links,
 * so it needs no scene.
 */
#include "data/GoalKeeperDataManager.h"

#include "platform/core/Engine.h"
#include "platform/math/Random.h"

#include <gtest/gtest.h>

#include <set>

TEST(GoalKeeperInGameData, LevelIsExperienceOverHundred) {
    GoalKeeperInGameData k;
    EXPECT_TRUE(k.AddExpVal(250));
    // 250 / 100 gives level 2, and the 50 left over fills half of the next level's bar.
    EXPECT_EQ(k.CurrentLV, 2);
    EXPECT_TRUE(k.ISChange());
    EXPECT_FLOAT_EQ(k.CurrentLVExpFillVal(), 0.5f);
    GoalKeeperInGameData one;
    one.CurrentLV = 1;
    // False means the level did not change, not that the value was refused: 150 / 100 is still 1,
    // and the experience is stored.
    EXPECT_FALSE(one.SetExpVal(150));
    EXPECT_EQ(one.TotalCurrentExp, 150);
    EXPECT_FALSE(one.ISChange());
    one.SetDownEXPVal(320);
    EXPECT_EQ(one.m_PrevLV, 1);
    EXPECT_EQ(one.m_PrevEXP, 150);
    EXPECT_EQ(one.CurrentLastLV(), 4);
    k.SetGoalKepperTableData(GoalKeeperRoster()[9]);
    // Taking a roster row settles the pending level change.
    EXPECT_FALSE(k.ISChange());
    k.ResetGoalKepperDatas();
    // A reset keeper starts at level 1, although 0 experience divided by 100 would give 0.
    EXPECT_EQ(k.CurrentLV, 1);
    EXPECT_EQ(k.TotalCurrentExp, 0);
}

TEST(GoalKeeperRoster, RowPickByLevel) {
    ASSERT_EQ(GoalKeeperRoster().size(), 11u);
    pf::Random random(5);
    std::set<int> plain;
    // With a fixed seed, 500 draws are enough to meet all nine plain rows.
    for (int i = 0; i < 500; ++i)
        plain.insert(PickGoalKeeperRowIndex(0, false, random));
    EXPECT_EQ(plain, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(PickGoalKeeperRowIndex(-3, false, random) <= 8, true);
    EXPECT_EQ(PickGoalKeeperRowIndex(1, false, random), 9);
    EXPECT_EQ(PickGoalKeeperRowIndex(2, false, random), 10);
    EXPECT_EQ(PickGoalKeeperRowIndex(7, false, random), 10);
    // With the flag set, the level itself is the row number, capped at the last row: 4 stays 4 and
    // 11 becomes 10.
    EXPECT_EQ(PickGoalKeeperRowIndex(4, true, random), 4);
    EXPECT_EQ(PickGoalKeeperRowIndex(11, true, random), 10);
}

TEST(GoalKeeperDataManager, LevelChangeReskinsAtTheNextTurn) {
    pf::Engine engine(3);
    auto& manager = engine.CreateObject("Keeper").Add<GoalKeeperDataManager>();
    std::vector<int> levels;
    std::vector<std::string> textures;
    int panelChanges = 0;
    manager.m_Links.setKeeperLV = [&](int lv) {
        levels.push_back(lv);
        return true;
    };
    manager.m_Links.setKeeperTexture = [&](const std::string& p) { textures.push_back(p); };
    manager.m_Links.refreshPanelKeeperChange = [&] { ++panelChanges; };

    manager.InitSettingGoalKeeperManager(0);
    manager.GetRandomGoalKeeperData();
    ASSERT_EQ(textures.size(), 1u);
    manager.UpdateLVChangeGoalKeeperData(); // no change yet: nothing
    EXPECT_EQ(panelChanges, 0);

    manager.AddExpVal(250);
    manager.UpdateLVChangeGoalKeeperData();
    EXPECT_EQ(levels.back(), 2);
    // Level 2 picks roster row 10, and that row's texture is the one ending in LV3.
    EXPECT_EQ(textures.back(), "Uniform_Keeper/map_npck_LV3");
    EXPECT_EQ(manager.CurrentGoalKeeperInGameData().GoalKipperTableData().GoalKipperID, 10);
    EXPECT_EQ(panelChanges, 1);
    // Cleared by the update; otherwise the keeper would be changed again on the next turn.
    EXPECT_FALSE(manager.CurrentGoalKeeperInGameData().ISChange());

    GoalKeeperDataManager bare; // no links at all: logs, never fails
    bare.GetRandomGoalKeeperData();
    bare.SetVisibleByMode();
    bare.AddExpVal(100);
    bare.UpdateLVChangeGoalKeeperData();
}
