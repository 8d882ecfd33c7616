/*
 * Loads a small ball CSV and checks that the heading is skipped, a row with too few cells is
 * logged and dropped, and the rows after it close up.
 */
#include "data/BallTable.h"

#include "data/mission/MissionCsvText.h"

#include <gtest/gtest.h>

TEST(BallTable, NineCellsARowHeaderSkippedShortRowsLeftOut) {
    mission_test::LogCapture log;
    BallTable t;
    t.Load(pf::TextAsset{"Balls", "Name,Price,Xp,Energy,Coin,Ticket,Bonus,Score,GameMode\n"
                                  "Tango,100,5,1,2,3,4,5,arcade\n"
                                  "Short,1,2\n"
                                  "\"Uni,co\",200,6,1,2,3,4,5,time,extra\n"});
    EXPECT_TRUE(t.IsLoaded());
    ASSERT_EQ(t.NumRows(), 2);
    EXPECT_EQ(t.GetAt(0)->ToString(), "{Tango, 100, 5, 1, 2, 3, 4, 5, arcade}");
    // The quoted comma stays in the name, and the extra tenth cell does not get the row rejected.
    EXPECT_EQ(t.GetAt(1)->Name, "Uni,co");
    EXPECT_EQ(t.GetAt(2), nullptr);
    EXPECT_EQ(t.Find_GameMode("time")->Name, "Uni,co");
    EXPECT_EQ(t.FindAll_Energy("1").size(), 2u);
    EXPECT_TRUE(log.Has("line 3: 3 cells where 9 are expected"));
}
