/*
 * Drives csMission through the HolderWorld fixture, from table text to the values that play reads.
 * Constructing a HolderWorld wakes the holder, which loads and checks the table. SetUpStage then
 * fills the current mission, text, scale, ball area and result arrays, and the tests read them
 * through the holder's cur pointers. Tests that judge a result write into the result row after the
 * set-up, because the set-up resets those entries and the pointer to the row is assigned there.
 * The links read the fixture's fields when they are called, so a test may change hub, keeperLevel,
 * ball or interval after the holder has woken.
 */
#include "play/mission/MissionHolderFixture.h"

#include "data/BallTableData.h"
#include "data/MemberTableData.h"
#include "play/E_PostNWallSideType.h"

#include <gtest/gtest.h>

using namespace mission_test;

namespace {

// Stage 0 overrides many columns so that a value landing in the wrong entry shows up. Stage 1
// overrides three, enough to tell the two stages apart. Cells not named here keep what ValidRow
// gives them.
std::string TwoStages() {
    return Csv({ValidRow(0, {{"ModeGame", "timeattack"},
                             {"ModeTarget", "red"},
                             {"ModeBonus", "x6"},
                             {"PostNWallSide", "wallConer"},
                             {"TimeAttack", "45"},
                             {"GoalTargetPathCount", "2"},
                             {"GoalTargetPathModeNum", "1"},
                             {"GoalKeeper", "4"},
                             {"InARow", "3"},
                             {"GoalCount", "1"},
                             {"Score", "250"},
                             {"PointExactly", "70"},
                             {"WallCount", "4"},
                             {"WallRandomWidth", "1"},
                             {"GoalKeeperVisible", "5"},
                             {"StagePay", "35"},
                             {"SkillPay", "120"},
                             {"ZazudovuShootPay", "90"},
                             {"TargetMinScale", "0.75"},
                             {"BallMinZ", "19.5"}}),
                ValidRow(1, {{"ModeGame", "notmiss"}, {"WallCount", "2"}, {"StagePay", "60"}})});
}

} // namespace

// Follows one row from text to typed values: names become enum numbers, and a column may land in
// an entry of another name, as TimeAttack does in TimeAttackSec and GoalTargetPathCount in
// GoalTargetPath.
TEST(csMission, TurnsATableRowIntoTheMissionRow) {
    HolderWorld w(TwoStages());
    ASSERT_TRUE(w.mis->MissionTableLoadOk());
    EXPECT_EQ(w.calls.pageCount, 1);
    w.SetUpStage(0);
    const MissionRowValues& m = w.Row();
    // Entries with no override in TwoStages, such as ModeTargetPesent 20 or ShootCount 10, show
    // the cells that ValidRow supplies.
    const std::pair<eMisCSV, int> expected[] = {
        {eMisCSV::ID, 0},
        {eMisCSV::ModeGame, static_cast<int>(eModeInMission::timeattack)},
        {eMisCSV::ModeTarget, static_cast<int>(eColorInMission::red)},
        {eMisCSV::ModeTargetPesent, 20},
        {eMisCSV::ModeTargetSpeed, 5},
        {eMisCSV::ModeTargetMinX, 1},
        {eMisCSV::ModeTargetMaxY, 8},
        {eMisCSV::ModeBonus, static_cast<int>(eBonusInMission::x6)},
        {eMisCSV::ModeBonusPesent, 10},
        {eMisCSV::ShootCount, 10},
        {eMisCSV::TimeAttackSec, 45},
        {eMisCSV::GoalTargetPath, 2},
        {eMisCSV::GoalTargetPathModeNum, 1},
        {eMisCSV::PostNWallSide, static_cast<int>(E_PostNWallSideType::wallConer)},
        {eMisCSV::Post, 0},
        {eMisCSV::WallTop, 0},
        {eMisCSV::GoalKeeper, 4},
        {eMisCSV::InARow, 3},
        {eMisCSV::GoalCount, 1},
        {eMisCSV::Score, 250},
        {eMisCSV::PointExactly, 70},
        {eMisCSV::MP, 50},
        {eMisCSV::XP, 10},
        {eMisCSV::WallCount, 4},
        {eMisCSV::WallRandomWidth, 1},
        {eMisCSV::GoalKeeperVisible, 5},
        {eMisCSV::ZazudovuShootPay, 90},
    };
    // The entry number is printed on failure, since a bare value would not tell which of the pairs
    // was wrong.
    for (auto [index, value] : expected)
        EXPECT_EQ(m[index], value) << static_cast<int>(index);
    // The wall count and both payments are also kept in fields of the holder, so a change to how
    // the row is filled has to keep these in step.
    EXPECT_EQ(w.mis->WallCount, 4);
    EXPECT_EQ(w.mis->CurrentMissionPay, 35);
    EXPECT_EQ(w.mis->CurrentMissionSkillPay, 120);
    // 0.75 and 19.5 have exact binary forms, so plain equality is enough for these floats.
    EXPECT_EQ((*w.mis->curTargetScale)[0], 0.75f);
    EXPECT_EQ((*w.mis->curBallPosition)[2], 19.5f);
    // The comma belongs to the text. A reader that split the cell there would cut the text short
    // and shift the columns after it.
    EXPECT_EQ((*w.mis->curLang)[1], "Languge_En of stage 0, with a comma");
    EXPECT_EQ((*w.mis->curLang)[13], "Languge_Indonesia of stage 0, with a comma");
    // One call is expected for the whole set-up, with the path count first and the layout number
    // second.
    EXPECT_EQ(w.calls.goalPaths, (std::vector<std::pair<int, int>>{{2, 1}}));
    EXPECT_EQ(w.calls.allowNewGoalKeeper, 1);
    EXPECT_EQ(w.mis->GetCurrentMissionGameModeType(), eModeInMission::timeattack);
    EXPECT_EQ(w.mis->GetCurrentMissionTimeAttackVal(), 45);
}

// The getters hand out the same storage for each stage and overwrite it. A pointer kept from stage
// 0 therefore reads stage 1 after the next set-up, and code that still needs the old values must
// copy them first.
TEST(csMission, ASecondStageRefillsTheSameArrays) {
    HolderWorld w(TwoStages());
    w.SetUpStage(0);
    MissionRowValues* row = w.mis->curMission;
    csMission::LangTexts* lang = w.mis->curLang;
    MissionRowValues* result = w.mis->curMissionResult;
    w.SetUpStage(1);
    EXPECT_EQ(w.mis->curMission, row);
    EXPECT_EQ(w.mis->curLang, lang);
    EXPECT_EQ(w.mis->curMissionResult, result);
    EXPECT_EQ((*row)[eMisCSV::ModeGame], static_cast<int>(eModeInMission::notmiss));
    EXPECT_EQ((*row)[eMisCSV::WallCount], 2);
    EXPECT_EQ((*lang)[0], "Languge_Ko of stage 1, with a comma");
    EXPECT_EQ(w.mis->CurrentMissionPay, 60);
}

TEST(csMission, TheTableLoadsOnceAndChecksEveryRow) {
    HolderWorld w(TwoStages());
    EXPECT_EQ(w.mis->misTable.NumRows(), 2);
    // The new text has one row, so a second load would bring the row count down from 2 to 1.
    w.mis->csvMission.text = Csv({ValidRow(0)});
    w.mis->InitMisstableDataLoad(); // the controller's second call does nothing
    EXPECT_EQ(w.mis->misTable.NumRows(), 2);
    // The score list has twelve entries although the table has two rows, so its length must not be
    // taken as the number of stages.
    EXPECT_EQ(w.mis->MissionScores, std::vector<int>(12, 0));
}

// One bad cell drops its whole row but not the table: the rows before and after it stay usable,
// while the load as a whole reports failure.
TEST(csMission, ABrokenCellLeavesItsRowOutNamingLineAndColumn) {
    struct Case {
        const char* column;
        const char* value;
        const char* says;
    };
    // Names must match exactly, case included: "Arcade" is refused where "arcade" is accepted, and
    // the table's own spelling is wallConer. "99999999999" does not fit a 32-bit int, and "inf" is
    // refused although common float parsers accept it.
    const Case cases[] = {
        {"GoalCount", "three", "column GoalCount: \"three\" is not a whole number"},
        {"ModeGame", "Arcade", "column ModeGame: \"Arcade\" is not a known name"},
        {"PostNWallSide", "wallCorner", "column PostNWallSide: \"wallCorner\" is not a known name"},
        {"ModeTargetSpeed", "", "column ModeTargetSpeed: \"\" is not a whole number"},
        {"BallMinZ", "18,5", "column BallMinZ: \"18,5\" is not a decimal number"},
        {"TargetMaxScale", "inf", "column TargetMaxScale"},
        {"Score", "99999999999", "column Score"},
        {"StagePay", "1.5", "column StagePay"},
    };
    for (const Case& c : cases) {
        // The capture has to exist before the holder, because the table is loaded while the
        // HolderWorld is being constructed.
        LogCapture log;
        HolderWorld w(Csv({ValidRow(0), ValidRow(1, {{c.column, c.value}}), ValidRow(2)}));
        EXPECT_FALSE(w.mis->MissionTableLoadOk()) << c.column;
        EXPECT_EQ(w.mis->misTable.NumRows(), 2) << c.column;
        EXPECT_EQ(w.mis->misTable.Find_ID("1"), nullptr) << c.column;
        // Stops the test here if the list is empty, since the next lines index its first entry.
        ASSERT_EQ(w.mis->MissionLoadErrors().size(), 1u) << c.column;
        EXPECT_EQ(w.mis->MissionLoadErrors()[0].line, 3);
        EXPECT_EQ(w.mis->MissionLoadErrors()[0].column, c.column);
        EXPECT_TRUE(log.Has(std::string("Mission table, line 3, ") + c.says)) << c.column;
    }
}

// The "x" in MP gets row 1 refused, so asking for stage 1 finds nothing. The default row still
// carries the requested stage number as its ID, and its pay is 0.
TEST(csMission, AMissingStagePlaysTheDefaultRowAndSaysSo) {
    LogCapture log;
    HolderWorld w(Csv({ValidRow(0), ValidRow(1, {{"MP", "x"}})}));
    w.SetUpStage(1);
    EXPECT_TRUE(log.Has("no usable row for stage 1"));
    const MissionRowValues& m = w.Row();
    EXPECT_EQ(m[eMisCSV::ID], 1);
    EXPECT_EQ(m[eMisCSV::ModeGame], static_cast<int>(eModeInMission::arcade));
    EXPECT_EQ(m[eMisCSV::ShootCount], 10);
    EXPECT_EQ(m[eMisCSV::Score], 120);
    EXPECT_EQ(m[eMisCSV::PostNWallSide], static_cast<int>(E_PostNWallSideType::none));
    EXPECT_EQ((*w.mis->curTargetScale)[1], 1.0f);
    EXPECT_EQ(w.mis->GetStagePay(1), "0");
}

TEST(csMission, StagePayTextAndDefaultBallArea) {
    HolderWorld w(TwoStages());
    EXPECT_EQ(w.mis->GetStagePay(0), "35");
    // Index 2 is one past the last stage. It and -1 give "0" instead of reading outside the table.
    EXPECT_EQ(w.mis->GetStagePay(2), "0");
    EXPECT_EQ(w.mis->GetStagePay(-1), "0");
    // Element 2 is the BallMinZ slot, so the default area starts at z 18, against 19.5 in stage 0.
    EXPECT_EQ(w.mis->getMissBallPosition(-1), (std::array<float, 4>{-15, 15, 18, 25}));
}

// The result row is reset in part. Filling it with 7 first makes an entry that was left alone
// differ from one set to 0.
TEST(csMission, StageSetUpResetsOnlyTheResultsPlayWrites) {
    HolderWorld w(TwoStages());
    w.SetUpStage(0);
    w.Result().Fill(7);
    w.mis->m_CurrentMissionExGoalCount = 2;
    w.mis->m_CurrentItemEXTimeSec = 5;
    w.mis->m_CurrentMissionGoalCount = 3;
    w.mis->SetExtraUse();
    w.mis->SetContinuePanelClose();
    w.mis->initMission1Result(1);
    for (std::size_t i = 0; i < kMissionRowSize; ++i) {
        // Entry 0 takes the new stage number, 1. Entries 1 to 3, 10, 13, 14 and 19 to 28 go to 0,
        // and the rest keep their 7. Adding or moving an eMisCSV entry shifts these positions.
        const bool reset = (i >= 1 && i <= 3) || i == 10 || i == 13 || i == 14 || (i >= 19 && i <= 28);
        EXPECT_EQ(w.Result()[i], i == 0 ? 1 : reset ? 0 : 7) << i;
    }
    // The same call also clears the counters and flags held outside the row, so extra goals, item
    // seconds and continues do not carry over into the next stage.
    EXPECT_EQ(w.mis->GetCurrentMissionEXGoal(), 0);
    EXPECT_EQ(w.mis->CurrentItemEXTimeSec(), 0);
    EXPECT_EQ(w.mis->CurrentMissionGoalCount(), 0);
    EXPECT_FALSE(w.mis->ISExtra());
    EXPECT_EQ(w.mis->CurrentMissionContinueCount(), 0);
    EXPECT_TRUE(w.mis->ISContinuePanel());
}

// A multiplayer match has no table row. Its mission is built from fixed values plus the seconds
// passed in, and it uses the same storage and cur pointers as a stage.
TEST(csMission, MultiPlayerRow) {
    HolderWorld w(TwoStages());
    w.SetUpStage(0);
    MissionRowValues& m = w.mis->GetMultiMission(30);
    EXPECT_EQ(&m, w.mis->curMission);
    EXPECT_EQ(m[eMisCSV::ID], -1);
    EXPECT_EQ(m[eMisCSV::ModeIcnNum], 0);
    EXPECT_EQ(m[eMisCSV::ModeGame], static_cast<int>(eModeInMission::multimode));
    EXPECT_EQ(m[eMisCSV::TimeAttackSec], 30);
    EXPECT_EQ(m[eMisCSV::Score], 999999999);
    EXPECT_EQ(m[eMisCSV::ModeTargetMaxX], 10);
    EXPECT_EQ(m[eMisCSV::ModeTarget], 0);
    EXPECT_EQ(m[eMisCSV::PostNWallSide], 4);
    EXPECT_EQ(m[eMisCSV::GoalKeeperVisible], 1);
    EXPECT_EQ(w.mis->WallCount, 4);
    EXPECT_EQ((*w.mis->curLang)[5], "NoneData");
    EXPECT_EQ((*w.mis->curTargetScale), (std::array<float, 2>{0.5f, 1.5f}));

    // Index -1 selects the multiplayer result, which starts with preset values such as 30, 5 and
    // 10 where a stage's result would be zeroed.
    MissionRowValues& r = w.mis->initMission1Result(-1);
    EXPECT_EQ(r[eMisCSV::ID], -1);
    EXPECT_EQ(r[eMisCSV::ModeGame], 5);
    EXPECT_EQ(r[eMisCSV::ModeTargetPesent], 30);
    EXPECT_EQ(r[eMisCSV::ModeTargetSpeed], 5);
    EXPECT_EQ(r[eMisCSV::ModeTargetMaxY], 10);
    EXPECT_EQ(r[eMisCSV::WallCount], 4);
    EXPECT_EQ(r[eMisCSV::WallRandomWidth], 1);
    EXPECT_EQ(m[eMisCSV::WallPersent], 10);
}

// The figure in each name decides the stars: 40 gives one, 50.5 to 91 give two, 100 and above give
// three. A figure of 0 still earns one star.
TEST(csMission, StarCounts) {
    struct Case {
        const char* name;
        const char* mode;
        int shootCount, timeSec, goalCount, score;
        int resultGoals, resultScore, shooted, shootedGoal;
        int stars;
    };
    // Outside not-miss, the figures fit 81 times the share of the target reached, plus 10 for each
    // shot left or 5 for each second of TimeAttack. Half the score with 2 s gives 40.5 + 10 =
    // 50.5, and a met target with 10 - 8 = 2 shots left gives 81 + 20 = 101. The first not-miss
    // case leaves the result's goals at 0 and still reaches 60, so its goals come from the hub's
    // counters.
    const Case cases[] = {
        {"not-miss 3 of 5 goals: 60", "notmiss", 10, 0, 5, 0, 0, 0, 3, 3, 2},
        {"not-miss 5 of 5", "notmiss", 10, 0, 5, 0, 5, 0, 5, 5, 3},
        {"not-miss 2 of 5: 40", "notmiss", 10, 0, 5, 0, 2, 0, 2, 2, 1},
        {"arcade 3 goals, 1 shot left: 91", "arcade", 10, 0, 3, 0, 3, 0, 9, 3, 2},
        {"arcade 3 goals, 2 shots left: 101", "arcade", 10, 0, 3, 0, 3, 0, 8, 3, 3},
        {"time 4 s, score met: 101", "timeattack", 0, 4, 0, 300, 0, 300, 6, 6, 3},
        {"time 30 s, no score: 150", "timeattack", 0, 30, 0, 300, 0, 0, 6, 0, 3},
        {"time 2 s, half the score: 50.5", "timeattack", 0, 2, 0, 300, 0, 150, 6, 3, 2},
        {"score met, no shot left: 81", "arcade", 10, 0, 0, 300, 0, 300, 10, 5, 2},
        {"score met, 2 left: 101", "arcade", 10, 0, 0, 300, 0, 300, 8, 5, 3},
        {"only an exact score: 0", "arcade", 10, 0, 0, 0, 0, 40, 3, 3, 1},
        // A not-miss stage with no goal count would divide by zero; it is judged by its score.
        {"not-miss by score", "notmiss", 10, 0, 0, 100, 0, 100, 7, 4, 3},
    };
    for (const Case& c : cases) {
        HolderWorld w(Csv({ValidRow(0, {{"ModeGame", c.mode},
                                        {"ShootCount", std::to_string(c.shootCount)},
                                        {"TimeAttack", std::to_string(c.timeSec)},
                                        {"GoalCount", std::to_string(c.goalCount)},
                                        {"Score", std::to_string(c.score)}})}));
        w.SetUpStage(0);
        // Written after the set-up, which resets these entries and first makes Result() point at a
        // row.
        w.Result()[eMisCSV::GoalCount] = c.resultGoals;
        w.Result()[eMisCSV::Score] = c.resultScore;
        w.hub.shooted = c.shooted;
        w.hub.shootedGoal = c.shootedGoal;
        EXPECT_EQ(w.mis->GetCurrentMissionStarCount(), c.stars) << c.name;
    }
}

// A target of 0 means there is none, and each target that is set must be met. Goals and score are
// met at or above the target, while the exact score must be hit: with 70, a score of 60 continues,
// 70 wins and 80 is over.
TEST(csMission, MissionComparisons) {
    struct Case {
        int goalTarget, scoreTarget, exactTarget;
        int goals, score;
        E_ComparePointExactlyType exact;
        bool cleared;
    };
    using E = E_ComparePointExactlyType;
    const Case cases[] = {
        {0, 0, 0, 0, 0, E::ExactlyContinue, true}, // no target: won at once
        {3, 0, 0, 2, 900, E::ExactlyContinue, false},
        {3, 0, 0, 3, 0, E::ExactlyContinue, true},
        {0, 200, 0, 9, 190, E::ExactlyContinue, false},
        {0, 200, 0, 0, 200, E::ExactlyContinue, true},
        {2, 200, 0, 2, 150, E::ExactlyContinue, false}, // both targets must be met
        {0, 0, 70, 0, 60, E::ExactlyContinue, false},
        {0, 0, 70, 0, 70, E::Exactly, true},
        {0, 0, 70, 0, 80, E::ExactlyOver, false},
        {0, 0, 0, 0, 5000, E::ExactlyContinue, true}, // no exact target whatever the score
    };
    for (const Case& c : cases) {
        HolderWorld w(Csv({ValidRow(0, {{"GoalCount", std::to_string(c.goalTarget)},
                                        {"Score", std::to_string(c.scoreTarget)},
                                        {"PointExactly", std::to_string(c.exactTarget)}})}));
        w.SetUpStage(0);
        w.Result()[eMisCSV::GoalCount] = c.goals;
        // Both entries get the same points, so the score target and the exact target are judged on
        // one number.
        w.Result()[eMisCSV::Score] = w.Result()[eMisCSV::PointExactly] = c.score;
        EXPECT_EQ(w.mis->GetComparePointExactlyType(), c.exact) << c.exactTarget << "/" << c.score;
        EXPECT_EQ(w.mis->ISCompareMissionResult(), c.cleared)
            << c.goalTarget << c.scoreTarget << c.exactTarget;
    }
}

TEST(csMission, UncalledComparisonsAndTheKeeperLevel) {
    HolderWorld w(TwoStages());
    w.SetUpStage(0); // keeper level 4, goal count 1, score 250
    // The level needed is 4: 3 falls short and an equal level is enough.
    w.keeperLevel = 3;
    EXPECT_FALSE(w.mis->GetCompareGoalKeeperLV());
    w.keeperLevel = 4;
    EXPECT_TRUE(w.mis->GetCompareGoalKeeperLV());
    EXPECT_FALSE(w.mis->GetCompareGoalCount());
    w.Result()[eMisCSV::GoalCount] = 1;
    EXPECT_TRUE(w.mis->GetCompareGoalCount());
    // The result's score is still 0 against a target of 250. ISCompareMissionResult differs here,
    // as it wants both targets met.
    EXPECT_TRUE(w.mis->compareMissionResult()); // the goal count decides, the score is not looked at
    EXPECT_FALSE(w.mis->GetCompareScore());
    LogCapture log;
    // None is number 34, which is no entry of the row. The holder logs that and answers false
    // instead of reading past the end.
    EXPECT_FALSE(w.mis->GetCompareMissionVal(eMisCSV::None));
    EXPECT_TRUE(log.Has("no mission entry 34"));
}

TEST(csMission, ExtraShotsAndSecondsOfBallAndMember) {
    struct Case {
        int ballShots, ballSecs, memberShots, memberSecs;
        bool hasBall, hasMember;
        int shots, secs;
    };
    // Each value is cut off at 0 before the two are added. In the second case -3 and 1 give 1,
    // where a plain sum would give -2. A missing row adds nothing.
    const Case cases[] = {
        {2, 5, 0, 0, true, true, 2, 5},    // the ball counts even when the member gives nothing
        {-3, -5, 1, 4, true, true, 1, 4},  // a negative ball value counts as 0
        {1, 2, -2, -9, true, true, 1, 2},  // a negative member value is ignored
        {0, 0, 3, 10, false, true, 3, 10}, // no ball row
        {4, 1, 0, 0, true, false, 4, 1},   // no member row
    };
    for (const Case& c : cases) {
        HolderWorld w(TwoStages());
        BallTableData ball;
        ball.AddShootCount = c.ballShots;
        ball.AddTimeSec = c.ballSecs;
        MemberTableData member;
        member.AddShootCount = c.memberShots;
        member.AddTimeSec = c.memberSecs;
        w.ball = c.hasBall ? &ball : nullptr;
        w.member = c.hasMember ? &member : nullptr;
        w.mis->SetItemEXAddGoalNSec();
        EXPECT_EQ(w.mis->CurrentItemEXGoalCount(), c.shots);
        EXPECT_EQ(w.mis->CurrentItemEXTimeSec(), c.secs);
    }
    // The amounts add up over calls: two lots of 10 seconds give 20.
    HolderWorld w(TwoStages());
    w.mis->AddCurrentMissionEXGoal(1);
    w.mis->AddCurrentMissionEXSec(10);
    w.mis->AddCurrentMissionEXSec(10);
    EXPECT_EQ(w.mis->GetCurrentMissionEXGoal(), 1);
    EXPECT_EQ(w.mis->GetCurrentMissionEXSec(), 20);
}

// The first start shows the interstitial because of the first-clear flag, whatever the interval.
// The fixture's link then resets the start count, so with interval 3 the starts 1, 2 and 3 count
// up to the next showing at start 3.
TEST(csMission, InterstitialOnTheFirstStartThenEveryIntervalStarts) {
    struct Case {
        int interval;
        std::vector<bool> shownAtStart; // six stage starts
    };
    const Case cases[] = {
        {2, {true, false, true, false, true, false}},
        {3, {true, false, false, true, false, false}},
        {1, {true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        HolderWorld w(TwoStages());
        w.interval = c.interval;
        bool firstClear = true;
        for (std::size_t k = 0; k < c.shownAtStart.size(); ++k) {
            const int before = w.calls.showStageInterstitial;
            w.mis->AddInGameCount(firstClear);
            // Plays the caller's part: once the holder has asked for the flag to be cleared, later
            // starts pass false.
            if (w.calls.clearFirstClearCheck) firstClear = false;
            EXPECT_EQ(w.calls.showStageInterstitial > before, c.shownAtStart[k])
                << c.interval << " start " << k;
        }
        // Later showings come from the count alone and must not clear the flag again.
        EXPECT_EQ(w.calls.clearFirstClearCheck, 1);
    }
}

// Before a stage is set up the state reads Max. Each SetExtraUse sets the extra flag and also
// raises the continue count, so two calls leave it at 2.
TEST(csMission, StateContinueAndHomeCounters) {
    HolderWorld w(TwoStages());
    EXPECT_EQ(w.mis->GetCurrentMissionType(), E_MissionStateType::Max);
    w.mis->SetCurrentMissionType(E_MissionStateType::DelayFail);
    EXPECT_EQ(w.mis->GetCurrentMissionType(), E_MissionStateType::DelayFail);
    w.mis->SetExtraUse();
    w.mis->SetExtraUse();
    EXPECT_TRUE(w.mis->ISExtraVal());
    EXPECT_EQ(w.mis->CurrentMissionContinueCount(), 2);
    EXPECT_EQ(w.mis->GetContinueMissionGold(), 1000);
    w.mis->AddHomeMoveCount();
    w.mis->AddHomeMoveCount();
    EXPECT_EQ(w.mis->HomeMoveCount(), 2);
    w.mis->ResetHomeMoveCount();
    EXPECT_EQ(w.mis->HomeMoveCount(), 0);
    w.mis->SetCurrentMissionLastAddScrore(300);
    EXPECT_EQ(w.mis->GetCurrentMissionLastAddScore(), 300);
}

// With empty text the holder still wakes. Before a set-up, the star count falls back to 1 and the
// mode to empty. Setting up a stage then uses the default row with its 10 shots.
TEST(csMission, WithoutALinkedTableNothingBreaks) {
    LogCapture log;
    HolderWorld w("");
    EXPECT_TRUE(log.Has("is empty"));
    EXPECT_EQ(w.mis->misTable.NumRows(), 0);
    EXPECT_EQ(w.mis->GetCurrentMissionStarCount(), 1);
    EXPECT_EQ(w.mis->GetCurrentMissionGameModeType(), eModeInMission::empty);
    w.SetUpStage(0);
    EXPECT_EQ(w.Row()[eMisCSV::ShootCount], 10);
}
