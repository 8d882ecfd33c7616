/*
 * Loads the mission table once, then hands out the chosen stage's data and judges the player's
 * results against it. Getters copy a parsed row into members and return references to them, so a
 * later call for another stage changes what an earlier caller holds. The comparison methods set
 * targets from RowAt against progress from ResultAt, and a target of 0 or less means the row makes
 * no such demand. Stage -1 is the multi mode, whose values are written in code instead of read
 * from the table.
 */
#include "play/csMission.h"

#include "data/BallTableData.h"
#include "data/MemberTableData.h"
#include "foundation/Debug.h"
#include "platform/log/EngineLog.h"

#include <algorithm>

namespace {

int Idx(eMisCSV i) {
    return static_cast<int>(i);
}

} // namespace

void csMission::InitMisstableDataLoad() {
    // Set before the work starts, so later calls return at once, even after a load that reported
    // errors.
    if (m_InitMissionDataLoad) return;
    m_InitMissionDataLoad = true;

    MissionScores.assign(12, 0);
    misTable = MissionTable();
    if (csvMission.text.empty())
        pf::EngineLog::Error("Mission holder: the mission table text \"" + csvMission.name + "\" is empty");
    misTable.LoadNPersistentDataCSV(csvMission, true);
    // Takes the loader's errors first; conversion errors are appended below, so m_LoadErrors ends
    // up with both kinds.
    m_LoadErrors = misTable.LoadErrors();

    // Every row is converted once here, so a cell that play could not read is
    // reported now, by line and column, and its stage never starts half-read.
    std::vector<MissionTable::Row>& rows = misTable.GetRowList();
    MissionRowParsed scratch;
    // A row stays only if ParseMissionRow returns no error. `scratch` just receives the converted
    // values, which are not used here.
    std::erase_if(rows, [&](const MissionTable::Row& row) {
        const std::optional<MissionRowError> error = ParseMissionRow(row, scratch);
        if (!error) return false;
        m_LoadErrors.push_back({row.SourceLine, error->column, error->message});
        pf::EngineLog::Error("Mission table, line " + std::to_string(row.SourceLine) + ", column " +
                             error->column + ": " + error->message + "; the row is left out");
        return true;
    });

    // Has to follow the erase, so that the page count is worked out from the rows that remain.
    if (m_Links.setPageCount) m_Links.setPageCount(MissionTable::PageCount(misTable.NumRows()));
}

// Covers both a missing row and one that fails to parse. The getters parse afresh on each call, so
// an unusable stage is logged again by each getter that asks for it.
MissionRowParsed csMission::ParsedRow(int LevelID, const char* caller) const {
    MissionRowParsed parsed;
    const MissionTable::Row* row = misTable.Find_ID(std::to_string(LevelID));
    if (row && !ParseMissionRow(*row, parsed)) return parsed;

    pf::EngineLog::Error(std::string("Mission holder ") + caller + ": no usable row for stage " +
                         std::to_string(LevelID) + "; the default row is used");
    MissionTable::Row fallback = DefaultMissionTableRow();
    // The default row takes the requested number, so callers still see the stage they asked for.
    fallback.ID = std::to_string(LevelID);
    ParseMissionRow(fallback, parsed);
    return parsed;
}

// Makes LevelID the current mission. The two pays leave only through the reference parameters,
// while the row and WallCount are stored before the links run, so a link that reads them back
// finds the new stage.
MissionRowValues& csMission::getMission1(int LevelID, int& stagePay, int& skillPay) {
    const MissionRowParsed parsed = ParsedRow(LevelID, "getMission1");
    m_MissionCloneData = parsed.row;
    WallCount = m_MissionCloneData[eMisCSV::WallCount];
    stagePay = parsed.stagePay;
    skillPay = parsed.skillPay;
    if (m_Links.useGoalTargetPath)
        m_Links.useGoalTargetPath(m_MissionCloneData[eMisCSV::GoalTargetPath],
                                  m_MissionCloneData[eMisCSV::GoalTargetPathModeNum]);
    if (m_Links.allowNewGoalKeeper) m_Links.allowNewGoalKeeper();
    return m_MissionCloneData;
}

csMission::LangTexts& csMission::getMissLang(int LevelID) {
    m_MissionLang = ParsedRow(LevelID, "getMissLang").lang;
    return m_MissionLang;
}

std::array<float, 2>& csMission::getMissTargetScale(int LevelID) {
    m_MissionTargetScale = ParsedRow(LevelID, "getMissTargetScale").targetScale;
    return m_MissionTargetScale;
}

std::array<float, 4>& csMission::getMissBallPosition(int LevelID) {
    // The multi mode is answered here because a table lookup for -1 would log an error and fall
    // back to the default row. GetMultiMission and initMission1Result repeat these four numbers,
    // so change them together.
    if (LevelID == -1)
        m_MissionBallPosition = {-15.0f, 15.0f, 18.0f, 25.0f};
    else
        m_MissionBallPosition = ParsedRow(LevelID, "getMissBallPosition").ballPosition;
    return m_MissionBallPosition;
}

// Resets the progress for a new attempt. The result row is not cleared as a whole: entries outside
// the listed columns and the WallSide to XP run keep their earlier values.
MissionRowValues& csMission::initMission1Result(int LevelID) {
    MissionRowValues& r = m_MissionResultCloneData;
    r[eMisCSV::ID] = LevelID;
    for (eMisCSV i : {eMisCSV::ModeIcnNum, eMisCSV::ModeGame, eMisCSV::ModeTarget, eMisCSV::ModeBonus,
                      eMisCSV::ShootCount, eMisCSV::TimeAttackSec})
        r[i] = 0;
    // Walks the enum by number, so a column placed between WallSide and XP is zeroed too;
    // reordering eMisCSV changes what gets reset.
    for (int i = Idx(eMisCSV::WallSide); i <= Idx(eMisCSV::XP); ++i)
        r[static_cast<std::size_t>(i)] = 0;

    m_CurrentItemEXGoalCount = 0;
    m_CurrentItemEXTimeSec = 0;
    m_CurrentMissionExGoalCount = 0;
    m_CurrentMissionEXTimeSec = 0;
    m_CurrentMissionGoalCount = 0;
    m_ISExtraVal = false;
    m_MissionContinueCount = 0;
    m_ISContinuePanel = true;

    if (LevelID == -1) {
        Debug::Log("멀티 탄다.");
        // Fills six neighbouring columns starting at ModeTargetPesent, in enum order: 30 goes to
        // the first and the last 10 five places further on.
        const int box[] = {30, 5, 0, 0, 10, 10};
        for (int k = 0; k < 6; ++k)
            r[static_cast<std::size_t>(Idx(eMisCSV::ModeTargetPesent) + k)] = box[k];
        r[eMisCSV::ModeBonusPesent] = 0;
        r[eMisCSV::ModeGame] = 5;
        r[eMisCSV::WallCount] = 4;
        r[eMisCSV::WallRandomWidth] = 1;
        m_MissionCloneData[eMisCSV::WallPersent] = 10;
        WallCount = 4;
        m_MissionTargetScale = {0.5f, 1.5f};
        m_MissionBallPosition = {-15.0f, 15.0f, 18.0f, 25.0f};
    }
    return r;
}

// Returns the cell's text unconverted. A stage that is not found gives "0" with no log entry,
// unlike ParsedRow.
std::string csMission::GetStagePay(int LevelID) const {
    if (LevelID >= misTable.NumRows()) return "0";
    const MissionTable::Row* row = misTable.Find_ID(std::to_string(LevelID));
    return row ? row->StagePay : "0";
}

MissionRowValues& csMission::GetMultiMission(int seconds) {
    MissionRowValues& m = m_MissionCloneData;
    // Read before Fill wipes the row, since the icon is the one value carried over from the
    // previous mission.
    const int keepIcon = m[eMisCSV::ModeIcnNum];
    m.Fill(0);
    m[eMisCSV::ID] = -1;
    m[eMisCSV::ModeIcnNum] = keepIcon;
    m[eMisCSV::ModeGame] = static_cast<int>(eModeInMission::multimode);
    m[eMisCSV::ModeTargetPesent] = 30;
    m[eMisCSV::ModeTargetSpeed] = 10;
    m[eMisCSV::ModeTargetMaxX] = 10;
    m[eMisCSV::ModeTargetMaxY] = 10;
    m[eMisCSV::TimeAttackSec] = seconds;
    m[eMisCSV::PostNWallSide] = 4;
    // Fill leaves GoalCount and PointExactly at 0, so this score is the only target
    // ISCompareMissionResult still checks.
    m[eMisCSV::Score] = 999999999;
    m[eMisCSV::MP] = 999;
    m[eMisCSV::XP] = 25;
    m[eMisCSV::WallPersent] = 10;
    m[eMisCSV::WallCount] = 4;
    m[eMisCSV::WallRandomWidth] = 1;
    m[eMisCSV::GoalKeeperVisible] = 1;
    m[eMisCSV::ZazudovuShootPay] = 100;
    m_MissionTargetScale = {0.5f, 1.5f};
    m_MissionBallPosition = {-15.0f, 15.0f, 18.0f, 25.0f};
    // There is no table row to take texts from, so each language entry gets the same placeholder.
    m_MissionLang.fill("NoneData");
    WallCount = 4;
    return m;
}

eModeInMission csMission::GetCurrentMissionGameModeType() const {
    return static_cast<eModeInMission>(RowAt(eMisCSV::ModeGame));
}

eColorInMission csMission::GetCurrentMissionModeTargetType() const {
    return static_cast<eColorInMission>(RowAt(eMisCSV::ModeTarget));
}

eBonusInMission csMission::GetCurrentMissionBonusMode() const {
    return static_cast<eBonusInMission>(RowAt(eMisCSV::ModeBonus));
}

// Assigns from the ball first and then adds the member, so repeated calls do not pile up. Negative
// bonuses count as 0: a ball with 3 and a member with -1 give 3, and no ball with a member of 2
// gives 2.
void csMission::SetItemEXAddGoalNSec() {
    const BallTableData* ball = m_Links.selectedBall ? m_Links.selectedBall() : nullptr;
    const MemberTableData* member = m_Links.selectedMember ? m_Links.selectedMember() : nullptr;
    m_CurrentItemEXGoalCount = ball ? std::max(ball->AddShootCount, 0) : 0;
    m_CurrentItemEXTimeSec = ball ? std::max(ball->AddTimeSec, 0) : 0;
    if (member && member->AddShootCount > 0) m_CurrentItemEXGoalCount += member->AddShootCount;
    if (member && member->AddTimeSec > 0) m_CurrentItemEXTimeSec += member->AddTimeSec;
}

// A missing target counts as met. With a target of 3, a result of 2 fails and 3 passes; an index
// outside the row is logged and fails.
bool csMission::GetCompareMissionVal(int index) const {
    if (index < 0 || index >= static_cast<int>(kMissionRowSize)) {
        pf::EngineLog::Error("Mission holder: no mission entry " + std::to_string(index) + " to compare");
        return false;
    }
    const eMisCSV i = static_cast<eMisCSV>(index);
    const int target = RowAt(i);
    return target <= 0 || ResultAt(i) >= target;
}

bool csMission::GetComparePointExactly() const {
    const int target = RowAt(eMisCSV::PointExactly);
    return target <= 0 || ResultAt(eMisCSV::PointExactly) == target;
}

// With a target of 50, a score of 40 continues, 50 is exact and 60 is over. No target gives
// ExactlyContinue, although GetComparePointExactly returns true for it.
E_ComparePointExactlyType csMission::GetComparePointExactlyType() const {
    const int target = RowAt(eMisCSV::PointExactly);
    const int score = ResultAt(eMisCSV::PointExactly);
    if (target <= 0 || score < target) return E_ComparePointExactlyType::ExactlyContinue;
    if (score == target) return E_ComparePointExactlyType::Exactly;
    return E_ComparePointExactlyType::ExactlyOver;
}

// The three conditions must hold together, and a row with no goal, score or exact-point target
// therefore counts as fulfilled.
bool csMission::ISCompareMissionResult() const {
    const bool goals = GetCompareMissionVal(eMisCSV::GoalCount);
    const bool score = GetCompareMissionVal(eMisCSV::Score);
    const bool exact = GetComparePointExactly();
    return goals && score && exact;
}

// Unlike GetCompareMissionVal, a missing target gives false here, so true means that a real goal
// target was reached. GetCompareScore and GetCompareWallSide follow the same rule.
bool csMission::GetCompareGoalCount() const {
    const int target = RowAt(eMisCSV::GoalCount);
    return target > 0 && ResultAt(eMisCSV::GoalCount) >= target;
}

bool csMission::GetCompareScore() const {
    const int target = RowAt(eMisCSV::Score);
    return target > 0 && ResultAt(eMisCSV::Score) >= target;
}

bool csMission::GetCompareWallSide() const {
    const int target = RowAt(eMisCSV::WallSide);
    return target > 0 && ResultAt(eMisCSV::WallSide) >= target;
}

bool csMission::GetCompareGoalKeeperLV() const {
    const int target = RowAt(eMisCSV::GoalKeeper);
    // Without a linked keeper the level counts as 0, which fails any positive target.
    const int level = m_Links.keeperLevel ? m_Links.keeperLevel() : 0;
    return target <= 0 || level >= target;
}

// Only the first positive target decides, in the order goals, score, exact points; later ones are
// ignored and a row with none gives false. Exact points pass here at or above the target, which is
// looser than ISCompareMissionResult.
bool csMission::compareMissionResult() const {
    for (eMisCSV i : {eMisCSV::GoalCount, eMisCSV::Score, eMisCSV::PointExactly})
        if (RowAt(i) > 0) return ResultAt(i) >= RowAt(i);
    return false;
}

int csMission::GetCurrentMissionStarCount() const {
    const MissionHubCounters hub = HubCounters();
    const int goalCount = RowAt(eMisCSV::GoalCount);
    const int shootCount = RowAt(eMisCSV::ShootCount);
    const int timeSec = RowAt(eMisCSV::TimeAttackSec);
    const int scoreTarget = RowAt(eMisCSV::Score);
    const float score = static_cast<float>(ResultAt(eMisCSV::Score));
    // A zero target would divide by zero; such a term gives nothing.
    auto scorePart = [&] { return scoreTarget > 0 ? score / static_cast<float>(scoreTarget) * 81.0f : 0.0f; };

    // Reaching the target is worth 81 and each unused ball 10. For 3 goals needed and 5 balls,
    // finishing with the fourth gives 81 + 10 = 91 and two stars, with the third 81 + 20 = 101 and
    // three. The order of the cases matters: a goal target takes precedence over a time limit, and
    // that over a plain score target.
    float p = 0.0f;
    if (RowAt(eMisCSV::ModeGame) == static_cast<int>(eModeInMission::notmiss) && goalCount > 0)
        p = static_cast<float>(hub.shootedGoal) / static_cast<float>(goalCount) * 100.0f;
    else if (goalCount > 0)
        p = static_cast<float>(ResultAt(eMisCSV::GoalCount)) / static_cast<float>(goalCount) * 81.0f +
            static_cast<float>(shootCount - hub.shooted) * 10.0f;
    else if (timeSec > 0)
        p = scorePart() + static_cast<float>(timeSec - ResultAt(eMisCSV::TimeAttackSec)) * 5.0f;
    else if (scoreTarget > 0)
        p = scorePart() + static_cast<float>(shootCount - hub.shooted) * 10.0f;

    // The lowest answer is one star, even at 0 points, so the count alone does not tell whether
    // the mission was fulfilled.
    if (p >= 100.0f) return 3;
    if (p >= 50.0f) return 2;
    return 1;
}

// A first start is not counted but still asks for the interstitial. Later starts are counted, and
// with the default interval of 2 the first shows nothing and the second does; so do those after
// it, as nothing here resets the counter.
void csMission::AddInGameCount(bool firstStart) {
    if (firstStart) {
        if (m_Links.clearFirstClearCheck) m_Links.clearFirstClearCheck();
        if (m_Links.showStageInterstitial) m_Links.showStageInterstitial();
        return;
    }
    ++m_InGameCount;
    Debug::Log("m_InGameCount :" + std::to_string(m_InGameCount));
    const int interval = m_Links.interstitialInterval ? m_Links.interstitialInterval() : 2;
    if (m_InGameCount >= interval && m_Links.showStageInterstitial) m_Links.showStageInterstitial();
}

// Loads a separate table from the same text, leaving misTable and m_LoadErrors untouched. Parse
// results are dropped and only the row count is logged.
void csMission::Editor_MissionTableAdjustVal() {
    MissionTable table;
    table.Load(csvMission);
    MissionRowParsed scratch;
    for (int i = 0; i < table.NumRows(); ++i) {
        if (const MissionTable::Row* row = table.Find_ID(std::to_string(i))) ParseMissionRow(*row, scratch);
    }
    Debug::LogFormat("미션체크  Count : {0}", table.NumRows());
}
