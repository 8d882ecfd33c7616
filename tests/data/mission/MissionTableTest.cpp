/*
 * Drives the mission table with CSV text from the shared helpers: loading, row access, lookups,
 * page arithmetic and error reports. Tests that need full rows start from valid ones and then
 * change or damage single cells. Load returns false once something was rejected, yet the good rows
 * stay and the table counts as loaded, so the return value, the row count and the logged lines are
 * checked separately.
 */
#include "data/MissionTable.h"

#include "data/mission/MissionCsvText.h"

#include <gtest/gtest.h>

using namespace mission_test;

TEST(MissionTable, HeaderOnlyLoadsNoRowsAndOnePage) {
    MissionTable t;
    EXPECT_FALSE(t.IsLoaded());
    EXPECT_TRUE(t.Load(Header()));
    EXPECT_TRUE(t.IsLoaded());
    EXPECT_EQ(t.NumRows(), 0);
    EXPECT_EQ(t.GetAt(0), nullptr);
    EXPECT_EQ(MissionTable::PageCount(t.NumRows()), 1);
}

TEST(MissionTable, PageCountOfNineStagesAPage) {
    // Rounds up to pages of nine, with a floor of one page for an empty table. The tenth row opens
    // a second page, and 1000 rows need 112 pages because 111 hold only 999.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {9, 1}, {10, 2}, {18, 2}, {19, 3}, {1000, 112}};
    for (auto [rows, pages] : cases)
        EXPECT_EQ(MissionTable::PageCount(rows), pages) << rows;
}

TEST(MissionTable, CsvColumnsFillTheirFields) {
    // Cell k holds "vk", so every field shows which column it came from.
    std::string line;
    for (int k = 0; k < MissionTable::kColumnCount; ++k)
        line += (k ? ",v" : "v") + std::to_string(k);
    MissionTable t;
    ASSERT_TRUE(t.Load(Header() + line + "\n"));
    const MissionTable::Row& r = *t.GetAt(0);
    EXPECT_EQ(r.ID, "v0");
    EXPECT_EQ(r.ModeBonusVisiblePersent, "v12");
    EXPECT_EQ(r.ShootCount, "v13");
    EXPECT_EQ(r.TimeAttack, "v14");
    EXPECT_EQ(r.PostNWallSide, "v17");
    EXPECT_EQ(r.TargetMinScale, "v18");
    EXPECT_EQ(r.BallMaxZ, "v23");
    EXPECT_EQ(r.GoalKeeper, "v24");
    EXPECT_EQ(r.PointExactly, "v28");
    EXPECT_EQ(r.GoalKeeperVisible, "v34");
    EXPECT_EQ(r.StagePay, "v35");
    EXPECT_EQ(r.ZazudovuShootPay, "v37");
    EXPECT_EQ(r.Languge_Ko, "v38");
    EXPECT_EQ(r.Languge_Ch_Chs, "v42");
    EXPECT_EQ(r.Languge_Indonesia, "v51");
    EXPECT_EQ(r.SourceLine, 2);
}

TEST(MissionTable, EmptyCellsTakeTheirDefaults) {
    // Only three cells are given. RowText writes the others as empty quoted cells, and those are
    // what bring out the defaults.
    Cells row;
    row["ID"] = "0";
    // The two zero scales part ways: the minimum keeps its text "0.0", while a maximum of "0"
    // comes back as "1".
    row["TargetMinScale"] = "0.0";
    row["TargetMaxScale"] = "0";
    MissionTable t;
    ASSERT_TRUE(t.Load(Header() + RowText(row)));
    const MissionTable::Row& r = *t.GetAt(0);
    // The pointers lead into the table's own row, so the table must not be loaded again before the
    // loop has read them.
    const std::pair<const std::string*, const char*> expected[] = {
        {&r.ModeGame, "arcade"},
        {&r.ModeTarget, "empty"},
        {&r.ModeTargetPersent, "20"},
        {&r.ModeBonus, "empty"},
        {&r.ModeBonusPersent, "20"},
        {&r.ModeBonusVisiblePersent, "0"},
        {&r.ShootCount, "10"},
        {&r.TimeAttack, "0"},
        {&r.PostNWallSide, "none"},
        {&r.TargetMinScale, "0.0"},
        {&r.TargetMaxScale, "1"},
        {&r.BallMinX, "-15"},
        {&r.BallMaxX, "15"},
        {&r.BallMinZ, "16.5"},
        {&r.BallMaxZ, "35"},
        {&r.GoalCount, "0"},
        {&r.Score, "120"},
        {&r.MP, "100"},
        {&r.XP, "10"},
        {&r.WallPersent, "20"},
        {&r.WallCount, "3"},
        {&r.GoalKeeperVisible, "1"},
        {&r.StagePay, "0"},
        {&r.SkillPay, "0"},
        {&r.ZazudovuShootPay, "100"},
    };
    for (auto [field, value] : expected)
        EXPECT_EQ(*field, value);
    // Cells without a default stay empty.
    EXPECT_EQ(r.ModeIcnNum, "");
    EXPECT_EQ(r.ModeTargetSpeed, "");
    EXPECT_EQ(r.WallRandomWidth, "");
    EXPECT_EQ(r.Languge_En, "");
}

TEST(MissionTable, LookupsCompareTextExactly) {
    MissionTable t;
    ASSERT_TRUE(t.Load(
        Csv({ValidRow(7, {{"TargetMinScale", "0.7"}, {"BallMinX", "-2"}}),
             ValidRow(8, {{"ModeGame", "notmiss"}, {"TargetMinScale", "0.7"}}), ValidRow(9, {{"ID", ""}})})));
    ASSERT_EQ(t.NumRows(), 3);
    // Keys are compared as text and not as numbers, so "07" misses the row whose ID is "7".
    EXPECT_EQ(t.Find_ID("07"), nullptr);
    ASSERT_NE(t.Find_ID("7"), nullptr);
    EXPECT_EQ(t.Find_ID("7")->ID, "7");
    EXPECT_EQ(t.Find_ID("9"), nullptr); // its ID is empty; the row stays but no stage finds it
    EXPECT_EQ(t.GetAt(2)->ID, "");
    EXPECT_EQ(t.Find_ModeGame("notmiss")->ID, "8");
    // These compare the scale and ball-area cells, as the table always did.
    const std::vector<MissionTable::Row> post = t.FindAll_Post("0.7");
    // Both rows with a minimum scale of 0.7 match, in table order, although their PostNWallSide
    // cells hold "none".
    ASSERT_EQ(post.size(), 2u);
    EXPECT_EQ(post[0].ID, "7");
    EXPECT_EQ(post[1].ID, "8");
    // The match is on BallMinX, which only the first row sets to -2.
    EXPECT_EQ(t.Find_WallCorner("-2")->ID, "7");
    // A miss gives an empty list here, where the single lookups give null.
    EXPECT_TRUE(t.FindAll_Score("nothing").empty());
}

TEST(MissionTable, BrokenRowsAreLoggedAndLeftOutTheRestLoads) {
    std::string shortRow = RowText(ValidRow(1));
    // Cuts before the comma that leads into column 38, which leaves columns 0 to 37, and puts back
    // the line break lost with the tail.
    shortRow = shortRow.substr(0, shortRow.find(",\"Languge_Ko")) + "\n"; // 38 cells
    std::string shifted = RowText(ValidRow(2));
    // Inserting in front of the final line break keeps the stray cell in the same row, as its
    // 53rd.
    shifted.insert(shifted.size() - 1, ",\"stray\"");
    std::string trailing = RowText(ValidRow(3));
    trailing.insert(trailing.size() - 1, ",,");
    const std::string text = Header() + RowText(ValidRow(0)) + shortRow + shifted + "\n" + trailing;

    LogCapture log;
    MissionTable t;
    EXPECT_FALSE(t.Load(text));
    ASSERT_EQ(t.NumRows(), 2);
    EXPECT_EQ(t.GetAt(0)->ID, "0");
    EXPECT_EQ(t.GetAt(1)->ID, "3"); // empty cells past the last column are harmless
    EXPECT_EQ(t.GetAt(1)->SourceLine, 6);
    ASSERT_EQ(t.LoadErrors().size(), 2u);
    EXPECT_EQ(t.LoadErrors()[0].line, 3);
    EXPECT_EQ(t.LoadErrors()[1].line, 4);
    EXPECT_TRUE(log.Has("line 3: 38 cells where 52 are expected"));
    EXPECT_TRUE(log.Has("line 4: 53 cells"));
}

TEST(MissionTable, UnclosedQuoteKeepsTheRowsBeforeIt) {
    LogCapture log;
    MissionTable t;
    // The open quote comes after two complete rows, so both are kept even though Load reports
    // failure.
    EXPECT_FALSE(t.Load(Csv({ValidRow(0), ValidRow(1)}) + "\"2,broken"));
    EXPECT_EQ(t.NumRows(), 2);
    EXPECT_TRUE(t.IsLoaded());
    EXPECT_TRUE(log.Has("not closed"));
}

TEST(MissionTable, LoadingAgainReplacesEveryRow) {
    MissionTable t;
    ASSERT_TRUE(t.Load(Csv({ValidRow(0), ValidRow(1)})));
    ASSERT_TRUE(t.Load(Csv({ValidRow(5)})));
    ASSERT_EQ(t.NumRows(), 1);
    EXPECT_EQ(t.GetAt(0)->ID, "5");
    EXPECT_TRUE(t.LoadErrors().empty());
}

TEST(MissionTable, LoadsFromATextAsset) {
    MissionTable t;
    t.LoadNPersistentDataCSV(pf::TextAsset{"Missions", Csv({ValidRow(0)})}, true);
    EXPECT_EQ(t.NumRows(), 1);
    // The comma comes through as part of the text because RowText quotes each cell.
    EXPECT_EQ(t.GetAt(0)->Languge_En, "Languge_En of stage 0, with a comma");
}
