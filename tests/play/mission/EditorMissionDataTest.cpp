/*
 * Loads a two-row mission table given as text and checks the description collected for each row,
 * then fetches single stages by number. The description callback is set before the load, which
 * calls it. A lookup past the last row must log and leave the row fetched before it unchanged.
 */
#include "play/Editor_MissionData_Com.h"

#include "data/mission/MissionCsvText.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

using namespace mission_test;

TEST(Editor_MissionData_Com, ConvertsEveryRowAndCollectsItsDescription) {
    pf::Engine engine;
    auto& check = engine.CreateObject("Check").Add<Editor_MissionData_Com>();
    check.Editror_csvMission.text = Csv({ValidRow(0, {{"GoalCount", "4"}, {"GoalKeeperVisible", "3"}}),
                                         ValidRow(1, {{"GoalCount", "6"}, {"StagePay", "40"}})});
    check.LinkUIControl = [](const MissionRowValues& m) {
        return "goals " + std::to_string(m[eMisCSV::GoalCount]);
    };
    check.Editor_MisstableDataLoad();
    EXPECT_EQ(check.MissionScores, std::vector<int>(12, 0));
    EXPECT_EQ(check.MissionCommentStrList, (std::vector<std::string>{"goals 4", "goals 6"}));
    int pay = 0, skill = 0;
    MissionRowValues& m = check.Editor_GetMission(1, pay, skill);
    EXPECT_EQ(pay, 40);
    EXPECT_EQ(m[eMisCSV::GoalKeeperVisible], 0); // this check leaves the keeper entry alone
    // Capturing starts before the failing lookup so that its message is caught.
    LogCapture log;
    check.Editor_GetMission(5, pay, skill);
    EXPECT_TRUE(log.Has("no row for stage 5"));
    EXPECT_EQ(m[eMisCSV::GoalCount], 6);
}
