// Every stage of the shipped mission table, set up headless in the main
// scene's match: the keeper shows exactly in the stages that ask for one, at
// the row's level, with a roster row, level effect, reach and dive speed
// inside their ranges.
#include "play/road/RoadWorld.h"

#include "platform/format/Csv.h"
#include "play/GoalKeeperBands.h"
#include "play/GoalKepperGenelicAI_Com.h"
#include "play/csTargetShoot.h"
#include "scene/pitch/PitchDimensions.h"

#include <gtest/gtest.h>

using namespace road_test;

namespace {

std::string MissionTableText() {
    const std::optional<pf::TextAsset> a =
        pf::LoadTextAsset(std::string(PELLIMOR_SOURCE_DIR) + "/assets/mission/MissionTable.csv");
    return a ? a->text : std::string();
}

TEST(MissionKeeperTable, EveryStageShowsItsKeeperAtALevelInRange) {
    RoadWorld w(MissionTableText());
    ASSERT_EQ(w.mis().misTable.NumRows(), 1000);
    GoalKepperGenelicAI_Com& keeper = *w.match.keeper;
    const int rosterSize = static_cast<int>(GoalKeeperRoster().size());
    int shown = 0, strongest = 0;
    for (int stage = 0; stage < 1000; ++stage) {
        w.hub().SetCurrentMissionSetting(stage);
        w.match.ring->changeMode(eMode::Mission); // as the screen flow does before play
        w.keepers->SetVisibleByMode();
        const MissionRowValues& row = *w.mis().curMission;
        const int visible = row[eMisCSV::GoalKeeperVisible];
        const int asked = row[eMisCSV::GoalKeeper];
        ASSERT_GE(visible, 0) << stage;
        ASSERT_GE(asked, 0) << stage;
        EXPECT_EQ(keeper.Object().ActiveSelf(), visible > 0) << stage;
        if (asked > 0) {
            EXPECT_GT(visible, 0) << "a keeper level is asked without a keeper, stage " << stage;
        }
        if (visible <= 0) continue;
        ++shown;
        const int level = visible - 1;
        strongest = std::max(strongest, level);
        EXPECT_EQ(keeper.m_CurrentLV, level) << stage;
        const GoalKeeperInGameData& data = w.keepers->CurrentGoalKeeperInGameData();
        EXPECT_EQ(data.CurrentLV, level) << stage;
        const int id = data.GoalKipperTableData().GoalKipperID;
        EXPECT_TRUE(id >= 0 && id < rosterSize) << stage;
        EXPECT_EQ(id, level == 0 ? std::clamp(id, 0, 8) : std::min(level, 2) + 8) << stage;
        int effects = 0;
        for (std::size_t i = 0; i < keeper.effect.size(); ++i)
            if (keeper.effect[i]->ActiveSelf()) {
                ++effects;
                EXPECT_EQ(static_cast<int>(i), (level - 1) % 5) << stage;
            }
        EXPECT_EQ(effects, level > 0 ? 1 : 0) << stage;
        const float radius = w.match.pitch.keeper.reach->Radius();
        EXPECT_GE(radius, pitch::keeper::kReachRadius) << stage;
        EXPECT_LE(radius, keeper.SpColliderMaxSize) << stage;
        const float speed = GoalKeeperLevelSpeed(level, keeper.AnimatorMinSpeed, keeper.AnimatorMaxSpeed);
        EXPECT_GE(speed, keeper.AnimatorMinSpeed) << stage;
        EXPECT_LE(speed, keeper.AnimatorMaxSpeed) << stage;
    }
    // The table uses the keeper, from weak to strong.
    EXPECT_GT(shown, 500);
    EXPECT_GE(strongest, 5);
}

} // namespace
