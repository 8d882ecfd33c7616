// The per-stage status store the turn decision writes: five stages a key,
// stage 1 open on a new player, stages below the highest reached open, and a
// damaged stored group read safely.
#include "data/PlayerDataManager.h"
#include "data/mission/MissionCsvText.h"
#include "platform/core/Engine.h"
#include "screens/ScrollPagePanelUI_Com.h"

#include <gtest/gtest.h>

using mission_test::LogCapture;

namespace {

// Checks how a stage index maps to one field of a stored text group and reads back as open or
// locked. Index i belongs to key stage_ plus i / 5, at field i % 5, so 7 is the third field of
// stage_1. The status calls are static and receive neither engine nor store, so each test first
// builds a StoreWorld and keeps it alive while it asks.
struct StoreWorld {
    StoreWorld() { data = &engine.CreateObject("PlayerDataManager").Add<PlayerDataManager>(); }
    pf::Engine engine;
    PlayerDataManager* data = nullptr;
};

} // namespace

TEST(StageStatus, ANewPlayerMayEnterOnlyTheFirstStage) {
    StoreWorld s;
    EXPECT_EQ(ScrollPagePanelUI_Com::GetMapIndexStat(0), eLv1Stat::Open);
    for (int i : {1, 4, 5, 999})
        EXPECT_EQ(ScrollPagePanelUI_Com::GetMapIndexStat(i), eLv1Stat::Lock) << i;
    EXPECT_EQ(ScrollPagePanelUI_Com::GetMapIndexStat(-1), eLv1Stat::Lock);
}

TEST(StageStatus, AWrittenStageKeepsTheRestOfItsGroup) {
    StoreWorld s;
    ScrollPagePanelUI_Com::SetAttributeCurrentLevelInStageIndex(7, eLv1Stat::Open);
    EXPECT_EQ(s.engine.Store().GetString("stage_1"), "0<i>0<i>1<i>0<i>0<i>");
    EXPECT_EQ(ScrollPagePanelUI_Com::GetMapIndexStat(7), eLv1Stat::Open);
    EXPECT_EQ(ScrollPagePanelUI_Com::GetMapIndexStat(6), eLv1Stat::Lock);
    // Field 0 comes out as 1 although only index 1 is set, because the first stage's default
    // opening is written along with the new group.
    ScrollPagePanelUI_Com::SetAttributeCurrentLevelInStageIndex(1, eLv1Stat::Open);
    EXPECT_EQ(s.engine.Store().GetString("stage_0"), "1<i>1<i>0<i>0<i>0<i>");
}

TEST(StageStatus, StagesBelowTheHighestReachedAreOpenWhateverTheirGroupHolds) {
    StoreWorld s;
    s.data->m_PlayerExtendData.m_LastMaxStageIndex = 12;
    EXPECT_EQ(ScrollPagePanelUI_Com::GetMapIndexStat(11), eLv1Stat::Open);
    EXPECT_EQ(ScrollPagePanelUI_Com::GetMapIndexStat(12), eLv1Stat::Lock);
}

TEST(StageStatus, ADamagedGroupReadsLockedWithAWarning) {
    StoreWorld s;
    // Indices 13 and 14 are fields 3 and 4 of stage_2, which none of these short strings reaches.
    for (const char* stored : {"1<i>x<i>", "9<i>1<i>", "1<i>"}) {
        s.engine.Store().SetString("stage_2", stored);
        LogCapture log;
        EXPECT_EQ(ScrollPagePanelUI_Com::GetMapIndexStat(13), eLv1Stat::Lock) << stored;
        EXPECT_EQ(ScrollPagePanelUI_Com::GetMapIndexStat(14), eLv1Stat::Lock) << stored;
    }
    // One bad field does not spoil its group: field 0 holds 9 and reads locked, while field 1
    // still reads open.
    s.engine.Store().SetString("stage_2", "9<i>1<i>");
    LogCapture log;
    EXPECT_EQ(ScrollPagePanelUI_Com::GetMapIndexStat(10), eLv1Stat::Lock);
    EXPECT_TRUE(log.Has("unknown value 9"));
    EXPECT_EQ(ScrollPagePanelUI_Com::GetMapIndexStat(11), eLv1Stat::Open);
}
