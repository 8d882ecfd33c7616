// The hub's worked numbers: the score of a goal, the six conditions a goal
// must meet to count, shot counting, the score weight, the wall chance and the
// stage set-up, on the main scene's match.
#include "play/road/RoadWorld.h"

#include "data/E_BallItemType.h"
#include "platform/android/ShareSheet.h"
#include "platform/render/Renderer.h"
#include "play/Wall.h"
#include "presentation/csStadium.h"

#include <gtest/gtest.h>

#include <limits>

using namespace road_test;
using namespace mission_test;

namespace {

// The base row gives ring, bonus icon and wall a zero chance, so a turn's random draws cannot
// disturb a worked number. GoalCount 5 keeps the one or two counted goals of a test short of the
// row's figure. The changes go in last and so win over these cells.
Cells Quiet(Cells changes = {}) {
    Cells c{{"ModeTargetPersent", "0"}, {"ModeBonusPersent", "0"}, {"WallPersent", "0"}, {"GoalCount", "5"}};
    for (auto& [k, v] : changes)
        c[k] = v;
    return c;
}

// Stage 0 has already been started when a test body begins, so a test that alters the ball, the
// panel or the keeper does so after the set-up. With more than one row, the same changes go into
// each of them.
struct Staged {
    explicit Staged(Cells changes = {}, int rows = 1) : w(Table(changes, rows)) { w.StartStage(0); }
    // Static because it runs in the initialiser of w, before the Staged object is complete.
    static std::string Table(const Cells& changes, int rows) {
        std::vector<Cells> list;
        for (int i = 0; i < rows; ++i)
            list.push_back(ValidRow(i, Quiet(changes)));
        return Csv(list);
    }
    RoadWorld w;
};

} // namespace

// --- the score of a goal ---

struct ScoreCase {
    // Becomes the suffix of the test's name through the generator lambda of the suite, so it has
    // to be unique there and hold only characters GoogleTest accepts in a name.
    const char* name;
    // Where the ball went in, then the post area it came off; None as the post means no post was
    // touched.
    Area goal, post;
    // The colour of the ring passed through, then the icon hit. None for the icon means it was
    // missed, whatever the kind says.
    eTarget ring, iconHit;
    eBonusMode kind;
    int weight;
    E_BallItemType ball;
    bool doubled;
    // Points expected from this one goal, with the multipliers applied.
    int added;
};

class Score : public ::testing::TestWithParam<ScoreCase> {};

// The three results agree only because the stage is new: the score starts at zero, so after one
// goal the total equals the last addition. Ball, weight and doubling are not arguments of AddScore
// but state in the data store and the panel, so they must be set before the call.
TEST_P(Score, FollowsTheFormula) {
    const ScoreCase& c = GetParam();
    Staged s;
    s.w.data->m_PlayerBallNMemberData.SelectBallType = c.ball;
    s.w.panel->m_KickerWeightMultiVal = c.weight;
    s.w.panel->m_IsScoreDobleShoot = c.doubled;
    s.w.hub().AddScore(c.goal, c.post, c.ring, c.iconHit, c.kind);
    EXPECT_EQ(s.w.mis().GetCurrentMissionLastAddScore(), c.added);
    EXPECT_EQ(s.w.Result(eMisCSV::Score), c.added);
    EXPECT_EQ(s.w.Result(eMisCSV::PointExactly), c.added);
}

constexpr auto B1 = E_BallItemType::Santiago; // score factor 1
constexpr auto B3 = E_BallItemType::Questra;  // score factor 3

// The plain goal is the unit, with Normal worth 10. Ball factor 3 and weight 2 make it 10 x 3 x 2
// = 60, a hit x4 icon makes it 10 x 4 = 40, and a missed x6 icon leaves it at 10. Double score
// takes the first case from 300 to 600 with nothing else changed. A goal area of None scores the
// same 10 as Normal.
INSTANTIATE_TEST_SUITE_P(
    Hub, Score,
    ::testing::Values(ScoreCase{"TopOffLeftPostThroughYellow", Area::Top, Area::Left, eTarget::Yellow,
                                eTarget::None, eBonusMode::x2, 1, B1, false, 300},
                      ScoreCase{"TheSameWithDoubleScore", Area::Top, Area::Left, eTarget::Yellow,
                                eTarget::None, eBonusMode::x2, 1, B1, true, 600},
                      ScoreCase{"PlainNormal", Area::Normal, Area::None, eTarget::None, eTarget::None,
                                eBonusMode::none, 1, B1, false, 10},
                      ScoreCase{"BallFactor3Weight2", Area::Normal, Area::None, eTarget::None, eTarget::None,
                                eBonusMode::none, 2, B3, false, 60},
                      ScoreCase{"X4IconHit", Area::Normal, Area::None, eTarget::None, eTarget::Yellow,
                                eBonusMode::x4, 1, B1, false, 40},
                      ScoreCase{"X6IconMissed", Area::Normal, Area::None, eTarget::None, eTarget::None,
                                eBonusMode::x6, 1, B1, false, 10},
                      ScoreCase{"CornerOffRightPostThroughRed", Area::CornerRight, Area::Right, eTarget::Red,
                                eTarget::None, eBonusMode::none, 1, B1, false, 300},
                      ScoreCase{"SideOffCornerThroughBlue", Area::Left, Area::CornerLeft, eTarget::Blue,
                                eTarget::None, eBonusMode::none, 1, B1, false, 180},
                      ScoreCase{"NoneAreaTakesTheFallback", Area::None, Area::Normal, eTarget::None,
                                eTarget::None, eBonusMode::none, 1, B1, false, 10}),
    [](const auto& info) { return std::string(info.param.name); });

// Ball and Time pay out in a shot and in seconds kept on the mission, so a hit on either icon
// leaves the score factor at 1. The third goal has no bonus kind and brings the same 10, which
// makes the closing total 3 x 10 = 30.
TEST(Hub, BallAndTimeIconsAddAShotAndTenSecondsAndScoreWithFactorOne) {
    Staged s;
    s.w.hub().AddScore(Area::Normal, Area::None, eTarget::None, eTarget::Yellow, eBonusMode::Ball);
    EXPECT_EQ(s.w.mis().GetCurrentMissionLastAddScore(), 10);
    EXPECT_EQ(s.w.mis().GetCurrentMissionEXGoal(), 1);
    s.w.hub().AddScore(Area::Normal, Area::None, eTarget::None, eTarget::Yellow, eBonusMode::Time);
    EXPECT_EQ(s.w.mis().GetCurrentMissionLastAddScore(), 10);
    EXPECT_EQ(s.w.mis().GetCurrentMissionEXSec(), 10);
    s.w.hub().AddScore(Area::Normal, Area::None, eTarget::None, eTarget::Yellow, eBonusMode::none);
    EXPECT_EQ(s.w.Result(eMisCSV::Score), 30);
}

// 2147473640 + 30 = 2147473670, which is 23 above the ceiling of 2147473647. The score is cut back
// to the ceiling, while the high score takes the sum before the cut. Clamping first would cost the
// high score those 23 points.
TEST(Hub, TheScoreStopsAtItsCeilingAfterTheHighScoreTakesTheSum) {
    Staged s;
    (*s.w.mis().curMissionResult)[eMisCSV::Score] = 2147473640;
    s.w.hub().AddScore(Area::Left, Area::None, eTarget::None, eTarget::None, eBonusMode::none); // +30
    EXPECT_EQ(s.w.Result(eMisCSV::Score), 2147473647);
    EXPECT_EQ(s.w.Result(eMisCSV::PointExactly), 2147473647);
    EXPECT_EQ(s.w.hub().MyHighScore, 2147473670);
}

// The ceiling lies 10000 below the largest int and this goal alone brings more than ten million,
// so a plain int sum would overflow. The score has to stay at its ceiling and the high score has
// to stop at the int maximum.
TEST(Hub, AHugeGoalAtTheCeilingDoesNotWrapTheScoreRound) {
    Staged s;
    (*s.w.mis().curMissionResult)[eMisCSV::Score] = 2147473647;
    // The multipliers are stacked here: ball factor 3, the top weight and double score, then a
    // post, a yellow ring and a hit x6 icon in the call itself.
    s.w.data->m_PlayerBallNMemberData.SelectBallType = B3;
    s.w.panel->m_KickerWeightMultiVal = csStatic::ScoreMaxWeightVal;
    s.w.panel->m_IsScoreDobleShoot = true;
    s.w.hub().AddScore(Area::CornerLeft, Area::CornerRight, eTarget::Yellow, eTarget::Yellow, eBonusMode::x6);
    EXPECT_GT(s.w.mis().GetCurrentMissionLastAddScore(), 10'000'000);
    EXPECT_EQ(s.w.Result(eMisCSV::Score), 2147473647);
    EXPECT_EQ(s.w.hub().MyHighScore, std::numeric_limits<int>::max());
}

// The weight comes back twice, as the return value and through the float argument, and both are
// checked. A run of 0 still gives 1, so the factor does not wipe out the points of a goal, and a
// run of 100000 is cut to 4999.
TEST(Hub, TheScoreWeightIsTheRunOfGoalsBetweenOneAndItsCeiling) {
    Staged s;
    float weight = 0.f;
    for (auto [run, expected] : {std::pair{0, 1}, {1, 1}, {2, 2}, {7, 7}, {4999, 4999}, {100000, 4999}}) {
        s.w.hub().m_InARowGoalCount = run;
        EXPECT_EQ(s.w.hub().GetCurrentScoreWeightVal(weight), expected) << run;
        EXPECT_EQ(weight, static_cast<float>(expected));
    }
}

// --- the six conditions of a goal ---

struct ConditionCase {
    const char* name;
    // Cells laid over the quiet row; an empty set leaves the stage without a special rule.
    Cells row;
    // These defaults describe a plain goal in the Normal area that counts. They apply only to
    // fields left off the end of a case. A bare {} in the middle gives the enum's zero value
    // instead, so a case that depends on a certain area or target has to name it.
    eTarget ring = eTarget::None;
    eTarget iconHit = eTarget::None;
    eBonusMode kind = eBonusMode::none;
    Area post = Area::None;
    Area goal = Area::Normal;
    bool counted = true;
};

class Conditions : public ::testing::TestWithParam<ConditionCase> {};

// SetAddGoalCompare both answers and records: GoalCount rises only when the goal meets the row's
// rule, while shootedGoal and the mission's own goal count rise either way. Its arguments are
// ordered differently from AddScore's, with ring and icon first and the post before the goal area.
// Both areas share one type, so swapping them still compiles.
TEST_P(Conditions, DecideWhetherAGoalCounts) {
    const ConditionCase& c = GetParam();
    Staged s(c.row);
    EXPECT_EQ(s.w.hub().SetAddGoalCompare(c.ring, c.iconHit, c.kind, c.post, c.goal), c.counted);
    EXPECT_EQ(s.w.Result(eMisCSV::GoalCount), c.counted ? 1 : 0);
    EXPECT_EQ(s.w.hub().shootedGoal, 1); // every goal, counted or not
    EXPECT_EQ(s.w.mis().CurrentMissionGoalCount(), 1);
}

// The cell texts are the table's own words and are matched as spelled, wallConer included. The
// word none depends on its column: under ModeTarget any ring will do but there must be one, while
// under ModeBonus even a hit icon does not count. X4ShownNotHit shows that the right kind is not
// enough without the hit.
INSTANTIATE_TEST_SUITE_P(
    Hub, Conditions,
    ::testing::Values(
        ConditionCase{"AnyGoalWithoutRules", {}},
        ConditionCase{
            "WallSideRejectsTop", {{"PostNWallSide", "wallSide"}}, {}, {}, {}, {}, Area::Top, false},
        ConditionCase{"WallSideTakesLeft", {{"PostNWallSide", "wallSide"}}, {}, {}, {}, {}, Area::Left, true},
        ConditionCase{
            "WallSideTakesRight", {{"PostNWallSide", "wallSide"}}, {}, {}, {}, {}, Area::Right, true},
        ConditionCase{
            "WallCornerTakesCorner", {{"PostNWallSide", "wallConer"}}, {}, {}, {}, {}, Area::CornerRight},
        ConditionCase{
            "WallCornerRejectsSide", {{"PostNWallSide", "wallConer"}}, {}, {}, {}, {}, Area::Left, false},
        ConditionCase{"WallTopTakesTop", {{"PostNWallSide", "wallTop"}}, {}, {}, {}, {}, Area::Top},
        ConditionCase{"GoalPostNeedsAPost",
                      {{"PostNWallSide", "goalPost"}},
                      {},
                      {},
                      {},
                      Area::None,
                      Area::Normal,
                      false},
        ConditionCase{
            "GoalPostOffThePost", {{"PostNWallSide", "goalPost"}}, {}, {}, {}, Area::Right, Area::Normal},
        ConditionCase{"YellowRingWanted", {{"ModeTarget", "yellow"}}, eTarget::Yellow},
        ConditionCase{"YellowRingMissed", {{"ModeTarget", "yellow"}}, eTarget::Red, {}, {}, {}, {}, false},
        ConditionCase{"RedRingWanted", {{"ModeTarget", "red"}}, eTarget::Red},
        ConditionCase{"BlueRingWanted", {{"ModeTarget", "blue"}}, eTarget::Blue},
        ConditionCase{"AnyRingTakesBlue", {{"ModeTarget", "none"}}, eTarget::Blue},
        ConditionCase{"AnyRingNeedsARing", {{"ModeTarget", "none"}}, eTarget::None, {}, {}, {}, {}, false},
        ConditionCase{"X4IconHit", {{"ModeBonus", "x4"}}, {}, eTarget::Yellow, eBonusMode::x4},
        ConditionCase{
            "X4WantedX2Hit", {{"ModeBonus", "x4"}}, {}, eTarget::Yellow, eBonusMode::x2, {}, {}, false},
        ConditionCase{
            "X4ShownNotHit", {{"ModeBonus", "x4"}}, {}, eTarget::None, eBonusMode::x4, {}, {}, false},
        ConditionCase{"BallIconHit", {{"ModeBonus", "ball"}}, {}, eTarget::Yellow, eBonusMode::Ball},
        ConditionCase{"TimeIconHit", {{"ModeBonus", "time"}}, {}, eTarget::Yellow, eBonusMode::Time},
        ConditionCase{"NoneIconNeverCounts",
                      {{"ModeBonus", "none"}},
                      {},
                      eTarget::Yellow,
                      eBonusMode::none,
                      {},
                      {},
                      false}),
    [](const auto& info) { return std::string(info.param.name); });

// The row counts keeper levels from one and CurrentLV counts from zero, so a 3 in the row asks for
// CurrentLV 2 or more: 1 is refused, 2 and 5 pass.
TEST(Hub, AGoalCountsOnlyAgainstAKeeperOfTheLevelTheRowAsks) {
    for (auto [level, counted] : {std::pair{0, false}, {1, false}, {2, true}, {5, true}}) {
        Staged s(Cells{{"GoalKeeper", "3"}});
        GoalKeeperInGameData& keeper = s.w.keepers->CurrentGoalKeeperInGameData();
        // Held at zero so that the current level is the one value that differs between the four
        // worlds.
        keeper.m_PrevLV = 0;
        keeper.CurrentLV = level;
        EXPECT_EQ(s.w.hub().SetAddGoalCompare(eTarget::None, eTarget::None, eBonusMode::none, Area::None,
                                              Area::Normal),
                  counted)
            << level;
    }
}

// With a run of 3 asked for, goals one and two only build the run, and goals three and four count,
// which gives GoalCount 2 beside a recorded run of 4. After the miss the next goal starts a run of
// 1 and is refused again.
TEST(Hub, ARunRuleCountsFromTheGoalThatCompletesTheRunAndRecordsIt) {
    Staged s(Cells{{"InARow", "3"}});
    std::vector<bool> counted;
    for (int k = 0; k < 4; ++k)
        counted.push_back(s.w.hub().SetAddGoalCompare(eTarget::None, eTarget::None, eBonusMode::none,
                                                      Area::None, Area::Normal));
    EXPECT_EQ(counted, (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(s.w.Result(eMisCSV::GoalCount), 2);
    EXPECT_EQ(s.w.Result(eMisCSV::InARow), 4);
    s.w.hub().GoalEventFinishShoot(false, Area::None); // a miss breaks the run
    EXPECT_EQ(s.w.hub().InARowGoalCount(), 0);
    EXPECT_FALSE(s.w.hub().SetAddGoalCompare(eTarget::None, eTarget::None, eBonusMode::none, Area::None,
                                             Area::Normal));
}

// The first goal makes a run of 1 and gives 1 + 9 = 10. The second makes a run of 2 and gives 2 +
// 9 = 11, so the total is 21 above the start. The check is relative because the keeper's starting
// experience comes from the roster.
TEST(Hub, EveryGoalGivesTheKeeperTheRunPlusNineExperience) {
    Staged s;
    const int start = s.w.keepers->GetGoalKepperEXPVal();
    s.w.hub().SetAddGoalCompare(eTarget::None, eTarget::None, eBonusMode::none, Area::None, Area::Normal);
    EXPECT_EQ(s.w.keepers->GetGoalKepperEXPVal(), start + 10);
    s.w.hub().SetAddGoalCompare(eTarget::None, eTarget::None, eBonusMode::none, Area::None, Area::Normal);
    EXPECT_EQ(s.w.keepers->GetGoalKepperEXPVal(), start + 21);
}

// --- shot counting ---

TEST(Hub, AnArcadeStageFailsAtTheKickThatUsesTheLastShotBallExtraIncluded) {
    // Three shots from the row and one from the ball allow four kicks. The state changes inside
    // AddShoted, at the fourth kick itself, and does not wait for the judge's decision on it.
    Staged s(Cells{{"ShootCount", "3"}});
    s.w.data->m_PlayerBallNMemberData.SelectBallType = E_BallItemType::Unico; // one extra shot
    // The stage was started with the earlier ball, so the extras are worked out again once the new
    // ball is selected.
    s.w.mis().SetItemEXAddGoalNSec();
    ASSERT_EQ(s.w.mis().CurrentItemEXGoalCount(), 1);
    for (int kick = 1; kick <= 4; ++kick) {
        s.w.hub().AddShoted();
        EXPECT_EQ(s.w.State(), kick < 4 ? E_MissionStateType::Playing : E_MissionStateType::DelayFail)
            << kick;
    }
    EXPECT_EQ(s.w.hub().shooted, 4);
    EXPECT_EQ(s.w.Result(eMisCSV::ShootCount), 4);
}

// The loop runs to the constant while the check holds the literal 10, so a change to the default
// has to be made in both places.
TEST(Hub, AnArcadeRowWithoutAShotCountAllowsTheDefaultTen) {
    Staged s(Cells{{"ShootCount", "0"}});
    for (int kick = 1; kick <= csMission::ShootDefaultCount; ++kick) {
        s.w.hub().AddShoted();
        EXPECT_EQ(s.w.State(), kick < 10 ? E_MissionStateType::Playing : E_MissionStateType::DelayFail)
            << kick;
    }
}

// Only one of the ten shots has been used when the miss ends the stage, so the state cannot come
// from the shot count. The goal before it shows that a finished kick alone does not end the stage.
TEST(Hub, AMissInANotMissStageEndsItEvenWithShotsLeft) {
    Staged s(Cells{{"ModeGame", "notmiss"}, {"ShootCount", "10"}});
    s.w.hub().AddShoted();
    EXPECT_EQ(s.w.State(), E_MissionStateType::Playing);
    s.w.hub().GoalEventFinishShoot(true, Area::Normal);
    EXPECT_EQ(s.w.State(), E_MissionStateType::Playing);
    s.w.hub().GoalEventFinishShoot(false, Area::None);
    EXPECT_EQ(s.w.State(), E_MissionStateType::DelayFail);
}

// With the flag off, AddShoted leaves ShootCount alone and the charge moves to
// GoalEventFinishShoot(false), so a goal costs no shot. The first miss uses one of the two shots
// and the second ends the stage.
TEST(Hub, ShotsCanBeCountedAtTheMissInstead) {
    Staged s(Cells{{"ShootCount", "2"}});
    s.w.hub().m_ISShootingMinusCount = false;
    s.w.hub().AddShoted();
    EXPECT_EQ(s.w.Result(eMisCSV::ShootCount), 0);
    s.w.hub().GoalEventFinishShoot(true, Area::Normal);
    EXPECT_EQ(s.w.Result(eMisCSV::ShootCount), 0);
    s.w.hub().GoalEventFinishShoot(false, Area::None);
    EXPECT_EQ(s.w.Result(eMisCSV::ShootCount), 1);
    EXPECT_EQ(s.w.State(), E_MissionStateType::Playing);
    s.w.hub().GoalEventFinishShoot(false, Area::None);
    EXPECT_EQ(s.w.State(), E_MissionStateType::DelayFail);
    // shooted follows the single AddShoted call and not the two misses charged afterwards.
    EXPECT_EQ(s.w.hub().shooted, 1);
}

// --- the wall of a turn ---

TEST(Hub, TheWallChanceOfTheRow) {
    // The ends of the range are exact: a chance of 0 gives no wall in 200 draws and 100 gives one
    // at each draw.
    for (auto [chance, share] : {std::pair{"0", 0}, {"100", 200}}) {
        Staged s(Cells{{"WallPersent", chance}, {"WallCount", "3"}});
        int stood = 0;
        for (int k = 0; k < 200; ++k) {
            s.w.hub().SetRandomWallVisible();
            stood += s.w.match.wall->IsWall();
        }
        EXPECT_EQ(stood, share) << chance;
    }
    // At 50 the 400 draws should give about 200 walls with a standard deviation of 10, so the
    // limits of 140 and 260 lie six deviations out. The engine's fixed seed also makes the count
    // the same from run to run.
    Staged s(Cells{{"WallPersent", "50"}});
    int stood = 0;
    for (int k = 0; k < 400; ++k) {
        s.w.hub().SetRandomWallVisible();
        stood += s.w.match.wall->IsWall();
    }
    EXPECT_GT(stood, 140);
    EXPECT_LT(stood, 260);
}

TEST(Hub, AStandingWallPutsTheRowsMenInFrontOfTheBall) {
    // Equal minimum and maximum pin the ball at x 0 and 20 m out, which is z = -20, because the
    // pitch lies on the negative side of the goal line. Eleven metres nearer the goal puts the men
    // at -20 + 11 = -9. The chance of 100 has the wall standing as soon as the stage starts.
    Staged s(Cells{{"WallPersent", "100"},
                   {"WallCount", "3"},
                   {"BallMinX", "0"},
                   {"BallMaxX", "0"},
                   {"BallMinZ", "20"},
                   {"BallMaxZ", "20"}});
    Wall& wall = *s.w.match.wall;
    // Both asserts stop the test here, since the code below indexes three men and would read past
    // the end of a shorter list.
    ASSERT_TRUE(wall.IsWall());
    ASSERT_EQ(wall._bodies.size(), 3u);
    // Straight in front: no stagger, 0.5 m apart from P.x - 0.5, 11 m before the ball.
    std::vector<float> xs;
    for (auto& man : wall._bodies) {
        ASSERT_TRUE(man->ActiveSelf());
        const pf::Vector3 p = man->GetTransform().Position();
        EXPECT_NEAR(p.z, -9.f, 1e-4f);
        EXPECT_NEAR(p.y, 0.f, 1e-5f);
        xs.push_back(p.x);
    }
    EXPECT_NEAR(xs[1] - xs[0], 0.5f, 1e-4f);
    EXPECT_NEAR(xs[2] - xs[1], 0.5f, 1e-4f);
}

// --- stage set-up ---

TEST(Hub, AStageOutsideTheTableChangesNothing) {
    // Three rows make 0 to 2 the valid indexes. The refused ones are the first past the end, one
    // far past it and a negative one, and both the index and the loaded row must survive each.
    Staged s({}, 3);
    s.w.hub().SetCurrentMissionSetting(2);
    // A copy of the row's values, so the later comparison is with the contents as they were and
    // not with the same object.
    const MissionRowValues before = *s.w.mis().curMission;
    for (int bad : {3, 1000, -1}) {
        s.w.hub().SetCurrentMissionSetting(bad);
        EXPECT_EQ(s.w.hub().curLevelIndex, 2) << bad;
        EXPECT_EQ(*s.w.mis().curMission, before) << bad;
    }
}

TEST(Hub, StageStartsShowAnInterstitialFirstAndThenEverySecondTime) {
    Staged s({}, 4); // the first start is the fixture's
    int shown = 0;
    // Set only after the fixture's own start, so nothing shown at the first start is counted. The
    // loop then makes starts two to five, and the third and fifth show one each.
    s.w.ui->hooks.showInterstitialAd = [&] { ++shown; };
    for (int stage : {1, 2, 3, 0})
        s.w.hub().SetCurrentMissionSetting(stage);
    EXPECT_FALSE(s.w.hub().IsFirstClearCheck);
    EXPECT_EQ(shown, 2); // the 3rd and 5th starts of the run
}

// The jump from stage 0 straight to 3 sets both the last selected and the highest index, and the
// record is already in the store when the call returns.
TEST(Hub, AStageStartIsRecordedAsTheLastSelectedStage) {
    Staged s({}, 4);
    s.w.hub().SetCurrentMissionSetting(3);
    EXPECT_EQ(s.w.data->m_PlayerExtendData.m_LastSelectStageIndex, 3);
    EXPECT_EQ(s.w.data->m_PlayerExtendData.m_LastMaxStageIndex, 3);
    EXPECT_TRUE(s.w.engine.Store().HasKey("ExtendData"));
    EXPECT_EQ(s.w.State(), E_MissionStateType::Playing);
}

// Index 23 has two tens, so entry 2 is active and the other four are off. The table needs at least
// 24 rows for that index to be accepted. The expected choice is fixed by the stage, although the
// method's name speaks of chance.
TEST(Hub, TheStadiumFollowsTheTensOfTheStage) {
    Staged s({}, 30);
    s.w.hub().SetCurrentMissionSetting(23);
    s.w.hub().selectStadium1ByRandom();
    const csStadium& stadium = *s.w.match.stadium;
    for (int v = 0; v < 5; ++v)
        EXPECT_EQ(stadium._Stadium[static_cast<std::size_t>(v)]->ActiveSelf(), v == 2) << v;
}

// --- buttons ---

TEST(Hub, ShareOpensTheShareSheetWithTheStoreLink) {
    // The share module keeps a list of its requests, which lets the test read what would be sent.
    // The size is asserted first because the checks below read entry 0.
    Staged s;
    s.w.hub().Share();
    const auto& requests = s.w.engine.Module<pf::ShareSheet>().Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].chooserTitle, "Share Via");
    EXPECT_EQ(requests[0].intent.action, pf::ShareIntent::kActionSend);
    EXPECT_EQ(requests[0].intent.type, "text/plain");
    EXPECT_EQ(requests[0].intent.subject, "Pellimor");
    EXPECT_EQ(requests[0].intent.text, csStatic::body);
}

// Asking for a video changes no gold; the 200 is paid by RewardItem alone. Gold is compared with
// its value before the calls because the player may start with some.
TEST(Hub, TheRewardOfAVideoIsTheGoldOfItsFreeGoldOffer) {
    Staged s;
    const int before = s.w.data->m_PlayerInfoData.Gold;
    s.w.hub().On_ShowVideo(); // no video loaded: only the message
    EXPECT_EQ(s.w.data->m_PlayerInfoData.Gold, before);
    s.w.hub().RewardItem();
    EXPECT_EQ(s.w.data->m_PlayerInfoData.Gold, before + 200);
}

// A skill's scale must not last into the next turn, so resetTest has to restore both size and skin
// from the data store.
TEST(Hub, EveryTurnPutsTheSelectedBallsSkinAndSizeBack) {
    Staged s;
    pf::Transform& ball = s.w.match.pitch.ball->GetTransform();
    ball.SetLocalScale({0.065f, 0.065f, 0.065f}); // the big-ball skill
    s.w.shoot().resetTest();
    EXPECT_FLOAT_EQ(ball.LocalScale().x, s.w.data->MemBallSize);
    // The skin sits on the child BallMesh, not on the ball object that carries the scale. The
    // renderer, material and texture are each checked before the path is read.
    const pf::Renderer* mesh = ball.Find("BallMesh")->Object().Get<pf::Renderer>();
    ASSERT_TRUE(mesh && mesh->SharedMaterial() && mesh->SharedMaterial()->MainTexture());
    EXPECT_EQ(mesh->SharedMaterial()->MainTexture()->Path(), "Ball_Tex/football2014_a");
}
