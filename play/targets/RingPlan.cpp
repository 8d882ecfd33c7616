/*
 * Decides from a mission row and a random source whether the ring target shows, and plans its
 * size, speed and drift ends. PlanRingStart fixes the tile scale first, because the right-top
 * offset and then RingPathEnds are derived from it. The blink helpers are separate lookups on the
 * row's colour demand and draw no random numbers.
 */
#include "play/targets/RingPlan.h"

#include "foundation/Debug.h"
#include "platform/log/EngineLog.h"
#include "play/eColorInMission.h"
#include "play/eModeInMission.h"
#include "play/targets/GoalFace.h"

#include <cmath>

namespace targets {
namespace {

bool IsMulti(const MissionRowValues& row) {
    return row[eMisCSV::ModeGame] == static_cast<int>(eModeInMission::multimode);
}

float RowFloat(const MissionRowValues& row, eMisCSV i) {
    return static_cast<float>(row[i]);
}

} // namespace

bool RollRingShows(const MissionRowValues& row, pf::Random& random) {
    // Drawn before the kind of row is looked at, so each call takes exactly one number.
    const int r = random.Range(0, 100);
    // A multi-mode row ignores its own chance value and shows the ring for 30 of the 100 rolls.
    if (IsMulti(row)) return r < 30;
    const int chance = row[eMisCSV::ModeTargetPesent];
    return chance > 0 && r < chance;
}

// Both pointers may be null. Without a scale pair the tile is drawn from 0.5..1.5, and a
// multi-mode row uses that range even when a pair is given.
RingStart PlanRingStart(const MissionRowValues* row, const std::array<float, 2>* scale, pf::Random& random) {
    const bool multi = row && IsMulti(*row);
    float lo = 0.5f, hi = 1.5f;
    if (!multi && scale) {
        lo = (*scale)[0];
        hi = (*scale)[1];
    }
    RingStart s;
    // The bounds can come from the caller, so the drawn scale is checked before anything is
    // computed from it.
    s.tile = SafeTileScale(random.Range(lo, hi), "csTargetShoot");
    s.resultMax = OffsetAtRightTop(s.tile);
    // A multi-mode row keeps these values; the other two branches replace one or both.
    pf::Vector2 cMin{0.f, 0.f}, cMax{1.f, 0.5f};
    if (multi) {
        s.incDelt = random.Range(0.f, 10.f) * 0.0005f;
    } else if (row) {
        // A row speed of 4 gives 0.002. The limits are scaled differently per axis: 5 across and
        // 10 up both become 0.5.
        s.incDelt = RowFloat(*row, eMisCSV::ModeTargetSpeed) * 0.0005f;
        cMin = {RowFloat(*row, eMisCSV::ModeTargetMinX) * 0.1f,
                RowFloat(*row, eMisCSV::ModeTargetMinY) * 0.05f};
        cMax = {RowFloat(*row, eMisCSV::ModeTargetMaxX) * 0.1f,
                RowFloat(*row, eMisCSV::ModeTargetMaxY) * 0.05f};
    } else {
        // With no row, the speed stays at the RingStart default and neither end is shifted.
        cMax = {0.f, 0.f};
    }
    RingPathEnds(s, cMin, cMax);
    return s;
}

void RingPathEnds(RingStart& s, const pf::Vector2& cMin, const pf::Vector2& cMax) {
    // A zero cMin gives (0.5, 0.5), the left-bottom offset; larger values lower it.
    s.minNormalX = 0.5f - cMin.x;
    s.minNormalY = 0.5f - cMin.y;
    // Needs tile and resultMax already set. resultMax.x is 0.5 - 3.02 x tile, which reaches zero
    // near tile 0.166, hence the finite test on the quotient.
    const float ratio = s.tile / s.resultMax.x;
    if (std::isfinite(ratio)) {
        s.maxNormalX = ratio - cMax.x;
    } else {
        pf::EngineLog::Warning("csTargetShoot: the drift end divides by zero at tile scale " +
                               std::to_string(s.tile) + ", ending at the goal's right edge");
        s.maxNormalX = s.resultMax.x;
    }
    s.maxNormalY = 0.5f - cMax.y;
    Debug::Log("resultMin.x : ", kOffsetAtLeftBottom.x);
    Debug::Log("resultMax.x : ", s.resultMax.x);
    Debug::Log("TileScale : ", s.tile);
}

// False for `empty` and `none` alike, and for numbers outside the enum.
bool RingUsesBlinkColour(int modeTarget) {
    return modeTarget == static_cast<int>(eColorInMission::blue) ||
           modeTarget == static_cast<int>(eColorInMission::red) ||
           modeTarget == static_cast<int>(eColorInMission::yellow);
}

BlinkLook BlinkFor(int modeTarget) {
    // The number may lie outside the enum; such values share the default with `none`. Only `empty`
    // gives false, though it uses the same Alpha picture.
    switch (static_cast<eColorInMission>(modeTarget)) {
    case eColorInMission::empty:
        return {false, BlinkPicture::Alpha};
    case eColorInMission::yellow:
        return {true, BlinkPicture::YellowOnly};
    case eColorInMission::red:
        return {true, BlinkPicture::RedOnly};
    case eColorInMission::blue:
        return {true, BlinkPicture::BlueOnly};
    default:
        return {true, BlinkPicture::Alpha};
    }
}

} // namespace targets
