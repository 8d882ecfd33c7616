/*
 * Checks the ball, member and free-gold tables through their static lookups, by kind and by index.
 * Rows are compared by address where the question is which row comes back, so a fallback to row 0
 * shows as exactly that row. The free-gold array is static and outlives a manager, so its test
 * clears it before and after itself.
 */
#include "data/BallDataManager.h"
#include "data/MemberDataManager.h"
#include "data/PellimorGooglaBillingManager.h"

#include <gtest/gtest.h>

TEST(BallCatalogue, RowsAndLookups) {
    const auto& list = BallDataManager::BallTableDataList();
    ASSERT_EQ(list.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(list[i].BallID, i);
        EXPECT_EQ(static_cast<int>(list[i].BallItemType), i);
        EXPECT_EQ(list[i].Name, EnumToName(list[i].BallItemType));
        // The skill cost follows from the row number: 10 for row 0, 90 for row 8.
        EXPECT_EQ(list[i].SkillUseMP, 10 * (i + 1));
        EXPECT_EQ(list[i].BuyLimiteEXP, 0);
    }
    const BallTableData& questra = BallDataManager::GetBallTableData(E_BallItemType::Questra);
    EXPECT_EQ(questra.BuyGold, 15000);
    EXPECT_EQ(questra.AddTimeSec, 12);
    EXPECT_FLOAT_EQ(questra.MultiAddScore, 3.0f);
    EXPECT_FLOAT_EQ(BallDataManager::GetBallTableData(E_BallItemType::Tango).MultiGold, 2.0f);
    EXPECT_FLOAT_EQ(BallDataManager::GetBallTableData(E_BallItemType::Santiago).MultiAddScore, 1.0f);
    EXPECT_EQ(BallDataManager::GetBallTableData(E_BallItemType::TeamGiste).PathTex,
              "Ball_Tex/ball_soccer_dark_single");
    // Max has no ball of its own; the lookup answers with row 0, so callers always get a valid
    // reference.
    EXPECT_EQ(&BallDataManager::GetBallTableData(E_BallItemType::Max), &list[0]);
    EXPECT_EQ(&BallDataManager::GetBallTableDataIndex(8), &list[8]);
    EXPECT_EQ(&BallDataManager::GetBallTableDataIndex(9), &list[0]); // out of range: row 0, no crash
}

TEST(MemberCatalogue, RowTwoIsReachedOnlyByIndex) {
    const auto& list = MemberDataManager::MemberTableDataList();
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(&MemberDataManager::GetMemberTableData(E_MemberItemType::Brastow), &list[0]);
    EXPECT_EQ(&MemberDataManager::GetMemberTableData(E_MemberItemType::Fennick), &list[0]);
    // Row 2 also carries the kind Brastow, yet asking for Brastow gives row 0, so row 2 and its
    // price of 1500 can be had only by index.
    EXPECT_EQ(MemberDataManager::GetMemberTableDataIndex(2).MemberItemID, E_MemberItemType::Brastow);
    EXPECT_EQ(MemberDataManager::GetMemberTableDataIndex(2).BuyGold, 1500);
    const MemberTableData& e = MemberDataManager::GetMemberTableData(E_MemberItemType::Estravo);
    EXPECT_EQ(e.SkinTex, "player/pc_kicke_skin4");
    EXPECT_EQ(e.UniFormTex, "player/pc_kicke_cloth4");
    EXPECT_EQ(e.ShoesTex, "player/pc_kicke_shoes4");
    EXPECT_EQ(e.MemberThumImgURL, "pc_kicke_cloth4");
    EXPECT_FLOAT_EQ(e.BallControlLastZDepth, 0.5f);
    EXPECT_EQ(list[0].SkinTex, "player/pc_kicke_skin");
}

TEST(FreeGoldCatalogue, BuiltOnceAndLookedUpByKind) {
    PellimorGooglaBillingManager::FreeGoldItemTableDataArr.reset();
    EXPECT_EQ(PellimorGooglaBillingManager::GetFreeItemTableData(E_FreeGoldItemType::ADColony), nullptr);
    PellimorGooglaBillingManager manager;
    manager.m_DownLoadURL = "market://dev";
    manager.InitItemTableData();
    // Changed between the two calls so that a second build would show: the download row below must
    // still hold the first address.
    manager.m_DownLoadURL = "changed";
    manager.InitItemTableData(); // second call does nothing
    const auto* colony = PellimorGooglaBillingManager::GetFreeItemTableData(E_FreeGoldItemType::ADColony);
    ASSERT_NE(colony, nullptr);
    EXPECT_EQ(colony->AddGoldCount, 200);
    EXPECT_EQ(colony->BTNLabel, "U_AD");
    EXPECT_EQ(PellimorGooglaBillingManager::GetFreeItemTableData(E_FreeGoldItemType::Vungle)->Descript,
              " 골드500");
    EXPECT_EQ(
        PellimorGooglaBillingManager::GetFreeItemTableData(E_FreeGoldItemType::DownLoad_Type02)->DownURL,
        "market://dev");
    // Unlike the ball lookup, this one has no fallback row and returns null, so callers must check
    // before using it.
    EXPECT_EQ(PellimorGooglaBillingManager::GetFreeItemTableData(E_FreeGoldItemType::Max), nullptr);
    PellimorGooglaBillingManager::FreeGoldItemTableDataArr.reset();
}
