/*
 * Makes the random choices for a bonus icon from the mission row and the given random source.
 * RollIcon settles whether and as what it shows, PlanIconStart draws a fresh start, and IconEnd
 * turns that start's fractions into texture offsets. The order of the draws matters: changing it
 * changes what a given random sequence produces.
 */
#include "play/targets/IconPlan.h"

#include "platform/math/MathUtil.h"
#include "play/eModeInMission.h"
#include "play/targets/GoalFace.h"

namespace targets {

eBonusMode IconKindForDemand(int modeBonus) {
    return modeBonus >= 1 && modeBonus <= 5 ? static_cast<eBonusMode>(modeBonus - 1) : eBonusMode::none;
}

std::optional<eBonusMode> RollIcon(const MissionRowValues& row, pf::Random& random) {
    // Drawn ahead of the early returns, so even a row that shows no icon uses up one number.
    const int r = random.Range(0, 100);
    const int game = row[eMisCSV::ModeGame];
    if (game == static_cast<int>(eModeInMission::multimode)) return std::nullopt;
    const int chance = row[eMisCSV::ModeBonusPesent];
    if (chance <= 0 || r >= chance) return std::nullopt;
    const bool timeAttack = game == static_cast<int>(eModeInMission::timeattack);
    // The roll reaches only x2, x4, x6 and Ball; Time comes from the time-attack swap or from the
    // row's demand.
    auto kind = static_cast<eBonusMode>(random.Range(0, 4));
    if (timeAttack && kind == eBonusMode::Ball) kind = eBonusMode::Time;
    const int v = random.Range(0, 100);
    if (row[eMisCSV::ModeBonusVisiblePesent] > v) {
        // A demand outside 1..5 makes the kind `none`, which is still returned as a value and so
        // differs from the empty result.
        kind = IconKindForDemand(row[eMisCSV::ModeBonus]);
        // The demand has replaced the kind swapped above, so the swap is needed again.
        if (timeAttack && kind == eBonusMode::Ball) kind = eBonusMode::Time;
    }
    return kind;
}

IconStart PlanIconStart(pf::Random& random) {
    IconStart s;
    s.tile = random.Range(1.f, 2.f);
    s.resultMax = OffsetAtRightTop(s.tile);
    s.incDelt = random.Range(0.0001f, 0.0005f);
    const int coin = random.Range(0, 2);
    // On 1 the first end lies in the right half and the second in the left, otherwise the reverse.
    // "min" and "max" thus mark first and second end, not the smaller and larger value.
    if (coin == 1) {
        s.minNormalX = random.Range(0.5f, 1.f);
        s.minNormalY = random.Range(0.4f, 0.8f);
        s.maxNormalX = random.Range(0.f, 0.5f);
    } else {
        s.minNormalX = random.Range(0.f, 0.5f);
        s.minNormalY = random.Range(0.4f, 0.8f);
        s.maxNormalX = random.Range(0.5f, 1.f);
    }
    s.maxNormalY = random.Range(0.4f, 0.8f);
    return s;
}

pf::Vector2 IconEnd(const pf::Vector2& resultMin, const pf::Vector2& resultMax, float nx, float ny) {
    return {pf::Lerp(resultMin.x, resultMax.x, nx), pf::Lerp(resultMin.y, resultMax.y, ny)};
}

} // namespace targets
