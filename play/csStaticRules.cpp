// The hub's mission rules: counting shots and goals, the six conditions a goal
// must meet to count, and the score of a goal.
#include "play/csStatic.h"

#include "data/GoalKeeperDataManager.h"
#include "data/PlayerDataManager.h"
#include "foundation/Debug.h"
#include "play/E_PostNWallSideType.h"
#include "play/GoalPathDataManager.h"
#include "play/csMission.h"
#include "presentation/EffectManager.h"
#include "screens/PlayingPanel_Com.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Dereferences the result row unchecked, so call it only after HasStage has returned true.
int& Result(csMission& m, eMisCSV i) {
    return (*m.curMissionResult)[i];
}

// The row supplies the limits and conditions, the result row takes the tallies. Code that writes a
// result tests this first, so play without a stage changes the hub's own counters at most.
bool HasStage(const csMission* m) {
    return m && m->curMission && m->curMissionResult;
}

// Shots a stage allows: the row's count (the default when the row gives none,
// as the in-game panel shows it) plus the shots won and given by the kit.
int ShotAllowance(const csMission& m) {
    // A row count of 5 with 2 shots won and 1 given allows 8. Zero or a negative count means the
    // row gives none, and the default replaces it before the extras are added.
    int shots = (*m.curMission)[eMisCSV::ShootCount];
    if (shots <= 0) shots = csMission::ShootDefaultCount;
    return shots + m.m_CurrentMissionExGoalCount + m.m_CurrentItemEXGoalCount;
}

// Truncation towards zero that cannot leave the int range.
int TruncToInt(float value) {
    // The negated test also catches NaN, for which every ordered comparison is false; value !=
    // value then picks it out and gives 0. 2147483520 is the largest float below 2^31, so whatever
    // passes both tests fits an int.
    if (!(value > -2147483520.f)) return value != value ? 0 : std::numeric_limits<int>::min();
    if (!(value < 2147483520.f)) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

void AddKeeperExp(int amount) {
    if (GoalKeeperDataManager* keepers = GoalKeeperDataManager::GetI()) keepers->AddExpVal(amount);
}

} // namespace

// Starting points of a goal, before AddScore applies ring, post, icon, weight and ball. An area
// not listed still earns 10, so the product never starts from zero.
int csStatic::AreaBasePoints(Area area) {
    switch (area) {
    case Area::Top:
        return 60;
    case Area::Left:
    case Area::Right:
        return 30;
    case Area::CornerLeft:
    case Area::CornerRight:
        return 90;
    default:
        return 10;
    }
}

// Multiplies the ring term in AddScore. The default of 1 leaves the score of a goal that touched
// no post unchanged.
float csStatic::PostAreaFactor(Area area) {
    switch (area) {
    case Area::Top:
        return 2.5f;
    case Area::Left:
    case Area::Right:
        return 2.0f;
    case Area::CornerLeft:
    case Area::CornerRight:
        return 3.0f;
    default:
        return 1.0f;
    }
}

// ---------------------------------------------------------------- counters

void csStatic::ResetInGame() {
    // Touches the hub's own counters only; MyHighScore and the stage's result row stay as they
    // are.
    shootedGoal = 0;
    extraCount = 0;
    shooted = 0;
    m_InARowGoalCount = 0;
}

// Returns true only for a strictly higher score. AddScore raises MyHighScore too, so a score it
// has already recorded gives false here.
bool csStatic::refreshMyScore(int val) {
    if (val <= MyHighScore) return false;
    MyHighScore = val;
    return true;
}

// m_ISShootingMinusCount decides when a shot is charged to the stage: when set, here at the kick
// for every shot; when clear, in GoalEventFinishShoot and for misses only. The shooted counter
// rises either way.
void csStatic::AddShoted() {
    ++shooted;
    csMission* m = mis.Get();
    if (m_ISShootingMinusCount && HasStage(m)) {
        // The shot is charged before the test, so with an allowance of 5 the fifth kick gives 5 -
        // 5 = 0 and an arcade stage moves to DelayFail.
        const int counted = ++Result(*m, eMisCSV::ShootCount);
        if (m->GetCurrentMissionGameModeType() == eModeInMission::arcade && ShotAllowance(*m) - counted <= 0)
            m->SetCurrentMissionType(E_MissionStateType::DelayFail);
    }
    // Comes after the charge so that the panel is refreshed when the new count is already stored.
    if (PlayingPanel_Com* panel = PlayingPanel()) panel->UpdateRemineArcadeGoalCount();
}

void csStatic::GoalEventFinishShoot(bool isGoal, Area) {
    // A goal leaves the run intact; the run counters fall to zero only past this point, on a miss.
    if (isGoal) return;
    m_InARowGoalCount = 0;
    m_InARowAddNSubCount = 0;
    csMission* m = mis.Get();
    const bool stage = HasStage(m);
    // Without a stage the kind stays none, which keeps a null mission from being dereferenced.
    const eModeInMission kind = stage ? m->GetCurrentMissionGameModeType() : eModeInMission::none;
    // Charges the miss only if AddShoted did not already do so at the kick, so one shot is not
    // counted twice. Goals cost nothing under this setting.
    if (!m_ISShootingMinusCount && stage) {
        const int counted = ++Result(*m, eMisCSV::ShootCount);
        if ((kind == eModeInMission::arcade || kind == eModeInMission::notmiss) &&
            ShotAllowance(*m) - counted <= 0)
            m->SetCurrentMissionType(E_MissionStateType::DelayFail);
    }
    AddKeeperExp(0);
    // A notmiss stage fails on the first miss, however many shots are left and whichever way shots
    // are charged.
    if (stage && kind == eModeInMission::notmiss) m->SetCurrentMissionType(E_MissionStateType::DelayFail);
}

int csStatic::GetCurrentScoreWeightVal(float& weight) const {
    // The clamp gives a run of 0 the weight 1, so a multiplication by it cannot wipe out a score,
    // and long runs stop at ScoreMaxWeightVal. The same number goes out as a float and as the
    // return value.
    const int w = std::clamp(m_InARowGoalCount, 1, ScoreMaxWeightVal);
    weight = static_cast<float>(w);
    return w;
}

// ---------------------------------------------------------------- score

void csStatic::AddScore(Area goalArea, Area postArea, eTarget ringHit, eTarget bonusHit,
                        eBonusMode bonusKind) {
    // The points are post factor x ring term x icon factor x weight x ball factor x 0.1,
    // truncated, then multiplied by 10 or 20. Every goal therefore scores a multiple of ten.
    csMission* m = mis.Get();
    if (!HasStage(m)) return;
    const int s = Result(*m, eMisCSV::Score);

    const int base = AreaBasePoints(goalArea);
    const int ring = static_cast<int>(ringHit);
    // The ring's extra falls by 30 per step of its enum value: 0 adds 90, 1 adds 60, 2 adds 30.
    // Testing for the three rings by name keeps any other value out of the formula and leaves the
    // plain base.
    const int ringTerm = ringHit == eTarget::Yellow || ringHit == eTarget::Red || ringHit == eTarget::Blue
                             ? base + 90 - 30 * ring
                             : base;
    const float post = PostAreaFactor(postArea);
    float bonus = 1.f;
    // Yellow is the value that marks the icon as hit. Ball and Time pay through the mission
    // instead of the score, so the factor stays 1 for them.
    if (bonusHit == eTarget::Yellow) {
        switch (bonusKind) {
        case eBonusMode::x2:
            bonus = 2.f;
            break;
        case eBonusMode::x4:
            bonus = 4.f;
            break;
        case eBonusMode::x6:
            bonus = 6.f;
            break;
        case eBonusMode::Ball:
            m->AddCurrentMissionEXGoal(1);
            break;
        case eBonusMode::Time:
            m->AddCurrentMissionEXSec(10);
            break;
        default:
            Debug::LogError("BonusMode Hit None Type : {0}", static_cast<int>(bonusKind));
            break;
        }
    }
    PlayingPanel_Com* panel = PlayingPanel();
    // A missing panel or data manager counts as a factor of 1, so the goal still scores.
    const int weight = panel ? panel->m_KickerWeightMultiVal : 1;
    PlayerDataManager* data = PlayerDataManager::GetI();
    const float ball = data ? data->GetCurrentBallTableData().MultiAddScore : 1.f;

    // A 10 point goal off the top post with all other factors at 1 gives 2.5 x 10 = 25, then 2.5
    // after the last step. Truncation makes that 2, so the goal adds 20, or 40 when doubled, and
    // not 25.
    float e = post * static_cast<float>(ringTerm);
    e = e * bonus;
    e = e * static_cast<float>(weight);
    e = e * ball;
    e = e * 0.1f;
    const bool doubled = panel && panel->m_IsScoreDobleShoot;
    if (doubled) Debug::Log("더블샷일때");
    const int added = (doubled ? 20 : 10) * TruncToInt(e);

    // Summed wide: a score at the ceiling plus a large goal must not wrap round.
    const std::int64_t sum = static_cast<std::int64_t>(s) + added;
    // The high score is limited by the int range, the stage score below by m_MaxScoreVal.
    if (sum > MyHighScore)
        MyHighScore = static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
    const int stored = static_cast<int>(std::min<std::int64_t>(sum, m_MaxScoreVal));
    // Score and PointExactly hold the same number and must be written together.
    Result(*m, eMisCSV::Score) = stored;
    Result(*m, eMisCSV::PointExactly) = stored;
    // The mission and the panel's tween receive the points of this goal before any ceiling is
    // applied to the total.
    m->SetCurrentMissionLastAddScrore(added);

    if (panel) {
        panel->UpdateScoreLabel();
        panel->AddTweenScoreLabel(added);
        panel->UpdateMissionCompareUI();
    }
}

// ---------------------------------------------------------------- mission conditions

bool csStatic::ISGoalComparePostNWallSide(Area postArea, Area goalArea) const {
    // goalPost looks only at the post touched and accepts any of them; the wall kinds look only at
    // where the ball went in. A corner goal does not satisfy wallSide. Any other row value sets no
    // condition.
    switch (static_cast<E_PostNWallSideType>(RowValue(static_cast<int>(eMisCSV::PostNWallSide)))) {
    case E_PostNWallSideType::wallSide:
        return goalArea == Area::Left || goalArea == Area::Right;
    case E_PostNWallSideType::wallConer:
        return goalArea == Area::CornerLeft || goalArea == Area::CornerRight;
    case E_PostNWallSideType::wallTop:
        return goalArea == Area::Top;
    case E_PostNWallSideType::goalPost:
        return postArea != Area::None;
    default:
        return true;
    }
}

bool csStatic::ISModeTargetCompare(eTarget ringHit) const {
    // The row asks for 1 blue, 2 red, 3 yellow or 4 any of the three; 0 asks for nothing. Once a
    // ring is asked for, a goal that missed the rings fails.
    const int wanted = RowValue(static_cast<int>(eMisCSV::ModeTarget));
    if (wanted == 0) return true;
    switch (ringHit) {
    case eTarget::Yellow:
        return wanted == 3 || wanted == 4;
    case eTarget::Red:
        return wanted == 2 || wanted == 4;
    case eTarget::Blue:
        return wanted == 1 || wanted == 4;
    default:
        return false;
    }
}

bool csStatic::ISBonusModeTargetCompare(eTarget bonusHit, eBonusMode bonusKind) const {
    // The row numbers the icons 1 to 5 in the order of the cases below, and 0 asks for none. The
    // hit is tested before the kind, because the kind alone does not show that the ball touched
    // the icon.
    const int wanted = RowValue(static_cast<int>(eMisCSV::ModeBonus));
    if (wanted == 0) return true;
    if (bonusHit != eTarget::Yellow) return false;
    switch (bonusKind) {
    case eBonusMode::x2:
        return wanted == 1;
    case eBonusMode::x4:
        return wanted == 2;
    case eBonusMode::x6:
        return wanted == 3;
    case eBonusMode::Ball:
        return wanted == 4;
    case eBonusMode::Time:
        return wanted == 5;
    default:
        return false;
    }
}

bool csStatic::ISGoalKepperLVCompare() const {
    const int wanted = RowValue(static_cast<int>(eMisCSV::GoalKeeper));
    if (wanted <= 0) return true;
    GoalKeeperDataManager* keepers = GoalKeeperDataManager::GetI();
    const int level = keepers ? keepers->CurrentGoalKeeperInGameData().CurrentLastLV() : 0;
    // CurrentLastLV counts from zero and the row from one: a row value of 3 is met from level 2
    // upwards. Without a manager the level is taken as 0, which meets only a row value of 1.
    return level + 1 >= wanted;
}

bool csStatic::ISGoalTargetPathCompare() const {
    if (RowValue(static_cast<int>(eMisCSV::GoalTargetPath)) <= 0) return true;
    GoalPathDataManager* paths = GoalPathDataManager::GetI();
    // Without a path manager the condition counts as met, so it cannot block the goal.
    return !paths || paths->ISCurrentTargetAllCollision();
}

// Expects m_InARowGoalCount to include the current goal already, as SetAddGoalCompare arranges:
// with 3 wanted, the third goal in a row passes. Unlike the other conditions it writes to the
// result row, and only when the run is long enough.
bool csStatic::ISInaRowCompare() {
    const int wanted = RowValue(static_cast<int>(eMisCSV::InARow));
    if (wanted <= 0) return true;
    if (m_InARowGoalCount < wanted) return false;
    if (csMission* m = mis.Get(); HasStage(m)) Result(*m, eMisCSV::InARow) = m_InARowGoalCount;
    return true;
}

// The goal and run counters go up first and for every goal, whether or not it meets the
// conditions; only the stage's GoalCount depends on them.
bool csStatic::SetAddGoalCompare(eTarget ringHit, eTarget bonusHit, eBonusMode bonusKind, Area postArea,
                                 Area goalArea) {
    ++shootedGoal;
    csMission* m = mis.Get();
    if (m) ++m->m_CurrentMissionGoalCount;
    ++m_InARowGoalCount;
    ++m_InARowAddNSubCount;

    // All six are evaluated, in this order (the last may record the run).
    const bool side = ISGoalComparePostNWallSide(postArea, goalArea);
    const bool ring = ISModeTargetCompare(ringHit);
    const bool icon = ISBonusModeTargetCompare(bonusHit, bonusKind);
    const bool keeper = ISGoalKepperLVCompare();
    const bool path = ISGoalTargetPathCompare();
    const bool run = ISInaRowCompare();
    // Combines stored answers instead of chaining the calls, since && would stop at the first
    // false and skip the recording in ISInaRowCompare.
    const bool counted = side && ring && icon && keeper && path && run;
    if (counted && HasStage(m)) ++Result(*m, eMisCSV::GoalCount);

    // The first goal of a run earns 10, the second 11 and so on, including goals that did not
    // count for the stage.
    AddKeeperExp(m_InARowGoalCount + 9);
    return counted;
}

bool csStatic::SetAddGoalCompereNotMis(bool, eTarget, Area, Area) {
    csMission* m = mis.Get();
    if (!HasStage(m)) return true;
    // The Exactly type is enough by itself; ISCompareMissionResult is asked only for the other
    // types. A match shows as a log line and a particle effect, while the return value is true on
    // every path.
    if (m->GetComparePointExactlyType() == E_ComparePointExactlyType::Exactly ||
        m->ISCompareMissionResult()) {
        Debug::Log("승리조건");
        if (EffectManager* effects = EffectManager::GetI()) effects->PlayRandomGoalParticleEffect();
    }
    return true;
}

void csStatic::AddModeColor(eTarget ringHit) {
    csMission* m = mis.Get();
    if (!HasStage(m)) return;
    // Stays none only for a value outside the four cases; a goal that missed the rings is stored
    // as empty, a separate value. The entry holds the latest goal's ring, not a tally.
    eColorInMission colour = eColorInMission::none;
    switch (ringHit) {
    case eTarget::Yellow:
        colour = eColorInMission::yellow;
        break;
    case eTarget::Red:
        colour = eColorInMission::red;
        break;
    case eTarget::Blue:
        colour = eColorInMission::blue;
        break;
    case eTarget::None:
        colour = eColorInMission::empty;
        break;
    }
    Result(*m, eMisCSV::ModeTarget) = static_cast<int>(colour);
}

void csStatic::AddBonusMode(eBonusMode bonusKind) {
    if (csMission* m = mis.Get(); HasStage(m)) Result(*m, eMisCSV::ModeBonus) = static_cast<int>(bonusKind);
}

// A second way to count a goal, with the ring as its only condition. It raises the same counters
// as SetAddGoalCompare, so calling both for one goal would count it twice.
void csStatic::ShotAddGoal(eTarget ringHit) {
    csMission* m = mis.Get();
    ++shootedGoal;
    ++m_InARowGoalCount;
    ++m_InARowAddNSubCount;
    if (!HasStage(m)) return;
    const int wanted = RowValue(static_cast<int>(eMisCSV::ModeTarget));
    // The ring's enum value is turned into the row's numbering before comparing. Row values 0 and
    // 4 count the goal whatever ringHit is.
    if (GetConvertTOETarget(static_cast<int>(ringHit)) == wanted || wanted == 0 || wanted == 4)
        ++Result(*m, eMisCSV::GoalCount);
    // Keeps the longest run of the stage, so a shorter run after a miss does not lower it.
    Result(*m, eMisCSV::InARow) = std::max(Result(*m, eMisCSV::InARow), m_InARowGoalCount);
}

// Both run counters are cleared together, as GoalEventFinishShoot does on a miss.
void csStatic::ResetInARowGoal() {
    m_InARowGoalCount = 0;
    m_InARowAddNSubCount = 0;
}

void csStatic::AddGoalPoster(Area postArea, Area goalArea) {
    csMission* m = mis.Get();
    if (!HasStage(m)) return;
    // The post tally is independent of the wall tallies: a goal off a post into the left side adds
    // one to Post and one to WallSide. The three wall tallies exclude each other.
    if (postArea != Area::None) ++Result(*m, eMisCSV::Post);
    if (goalArea == Area::Left || goalArea == Area::Right) ++Result(*m, eMisCSV::WallSide);
    if (goalArea == Area::CornerLeft || goalArea == Area::CornerRight) ++Result(*m, eMisCSV::WallCorner);
    if (goalArea == Area::Top) ++Result(*m, eMisCSV::WallTop);
}

int csStatic::GetConvertTOETarget(int colour) {
    // Reverses the order, so 0 becomes 3, 1 becomes 2 and 2 becomes 1. Both 3 and anything out of
    // range give 0, the row's value for no ring asked.
    return colour >= 0 && colour <= 3 ? 3 - colour : 0;
}

int csStatic::ConvertModeBonus2BonusInMis(int value) {
    // Shifts 1 to 5 down to 0 to 4; everything else, zero and negatives included, becomes 5.
    return value >= 1 && value <= 5 ? value - 1 : 5;
}
