/*
 * Moves the bonus icon over the goal and tells whether a ball touched it. A roll on the stage row
 * picks the kind or no icon; beginTargetAndSet then stores a random plan and starts coRepeatAB,
 * which updates curOff, lerpX and lerpY each frame. The kind in mode selects the picture from the
 * on and off sets. As with the ring, the target point and the goal point must be stored before
 * getDistanceAndProcess compares them.
 */
#include "play/csTargetShoot_Bonus.h"

#include "foundation/Debug.h"
#include "foundation/ShortcutExtensions.h"
#include "platform/core/Engine.h"
#include "platform/math/MathUtil.h"
#include "play/csMission.h"
#include "play/csStatic.h"
#include "play/csTargetBonus.h"
#include "play/targets/GoalFace.h"
#include "play/targets/IconPlan.h"
#include "play/targets/TargetDrift.h"
#include "play/targets/TargetHits.h"

#include <optional>

namespace {

const MissionRowValues* CurrentRow() {
    // Null at any link of hub, mission and row ends in a null row, which callers treat as no
    // stage.
    csStatic* hub = csStatic::instance.Get();
    csMission* mis = hub ? hub->mis.Get() : nullptr;
    return mis ? mis->curMission : nullptr;
}

} // namespace

void csTargetShoot_Bonus::OnWake() {
    rd = Object().Get<pf::Renderer>();
    mt = rd ? rd->SharedMaterial() : nullptr;
    baseV = targets::kSpanPerTile;
    baseOff = targets::kOffsetAtLeftBottom;
    resultMin = pf::Vector2{0.f, 0.f} + baseOff;
}

void csTargetShoot_Bonus::OnEnabled() {
    // Each time the object is enabled the icon goes back to its untouched picture, so a hit does
    // not stay lit.
    SetTexture(t2xOff);
}

void csTargetShoot_Bonus::SetTexture(const std::array<pf::TexturePtr, kKinds>& set) {
    const int i = static_cast<int>(mode);
    // mode is used as an array index, so a kind outside 0 to kKinds - 1 must be stopped here; it
    // leaves the current picture in place.
    if (mt && i >= 0 && i < kKinds) mt->SetMainTexture(set[static_cast<std::size_t>(i)]);
}

void csTargetShoot_Bonus::SetTargetShootBonusRandomVisible() {
    const MissionRowValues* row = CurrentRow();
    if (!row) {
        ShortcutExtensions::SetActiveSelf(&Object(), false);
        return;
    }
    const std::optional<eBonusMode> kind = targets::RollIcon(*row, GetEngine().Rand());
    // An empty roll means no icon this time, which hides the object just as a missing row does.
    if (!kind) {
        ShortcutExtensions::SetActiveSelf(&Object(), false);
        return;
    }
    // Activation has to come before the start, because RestartRoutine starts nothing on an
    // inactive object.
    ShortcutExtensions::SetActiveSelf(&Object(), true);
    beginTargetAndSet(*kind);
}

void csTargetShoot_Bonus::beginTargetAndSet(eBonusMode md) {
    // Set before SetTexture is called below, which picks the picture by this value.
    mode = md;
    const targets::IconStart s = targets::PlanIconStart(GetEngine().Rand());
    TileScale = s.tile;
    resultMax = s.resultMax;
    curOff = resultMin;
    if (mt) mt->SetMainTextureScale({TileScale, TileScale});
    SetTexture(t2xOff);
    incDelt = s.incDelt;
    minNormalX = s.minNormalX;
    minNormalY = s.minNormalY;
    maxNormalX = s.maxNormalX;
    maxNormalY = s.maxNormalY;
    // Needs the new resultMax as well as the four range values, since it turns the range into
    // texture offsets.
    calcRangeUV();
    // Must be true before the restart, or the new routine would end at its first check.
    isIng = true;
    RestartRoutine(coRepeatAB());
}

void csTargetShoot_Bonus::RestartRoutine(pf::Routine routine) {
    // One movement routine at a time: a restart replaces the running one.
    if (m_Routine) StopRoutine(m_Routine);
    // On an inactive object the old routine is still stopped but none replaces it, and the id
    // becomes 0 so that the next restart has nothing to stop.
    m_Routine = Object().ActiveInHierarchy() ? StartRoutine(std::move(routine)) : 0;
}

void csTargetShoot_Bonus::changeBonusMode(eBonusMode m) {
    csStatic* hub = csStatic::instance.Get();
    // Recorded for every kind, including those that change nothing on screen below.
    if (hub) hub->ModeBonus = static_cast<int>(m);
    auto showBoard = [hub](bool show) {
        if (csTargetBonus* board = hub ? hub->Bonus.Get() : nullptr) board->Object().SetActive(show);
    };
    auto rendererOn = [this](bool on) {
        if (pf::Renderer* r = rd.Get()) r->SetEnabled(on);
    };
    switch (m) {
    case eBonusMode::Ball: {
        const MissionRowValues* row = CurrentRow();
        // The icon shows only with a stage row that has at least one of these entries above zero.
        // The movement starts under the same condition, so a hidden icon is not set going.
        const bool any = row && ((*row)[eMisCSV::ID] > 0 || (*row)[eMisCSV::ModeIcnNum] > 0 ||
                                 (*row)[eMisCSV::ModeGame] > 0);
        rendererOn(any);
        if (any) beginTargetAndSet(eBonusMode::x2);
        showBoard(false);
        break;
    }
    case eBonusMode::x2:
    case eBonusMode::x4:
    case eBonusMode::x6:
    case eBonusMode::Time:
        // For these kinds the recorded ModeBonus is the only change; the board and the icon keep
        // their state.
        break;
    default:
        showBoard(false);
        rendererOn(false);
        break;
    }
}

void csTargetShoot_Bonus::beginTarget(bool On) {
    // With On false the restarted routine sees the cleared flag and ends without moving the icon.
    isIng = On;
    RestartRoutine(coRepeatAB());
}

void csTargetShoot_Bonus::setRange(float minX, float minY, float maxX, float maxY) {
    // Not seen by the movement until calcRangeUV converts the values into _PosA and _PosB.
    minNormalX = minX;
    minNormalY = minY;
    maxNormalX = maxX;
    maxNormalY = maxY;
}

void csTargetShoot_Bonus::setScale(float s) {
    TileScale = targets::SafeTileScale(s, "csTargetShoot_Bonus");
}

void csTargetShoot_Bonus::setLerpPositionByNomalize(float x, float y) {
    // Uses the same IconEnd mapping as calcRangeUV and coRepeatEdge, so a normalised position
    // lands on the same spot in all three.
    curOff = targets::IconEnd(resultMin, resultMax, x, y);
    if (mt) mt->SetMainTextureOffset(curOff);
}

pf::Routine csTargetShoot_Bonus::coRepeatEdge() {
    // Continues from the icon's last position and from the stored dir, so a restart does not jump
    // back to a corner.
    float fx = lerpX, fy = lerpY;
    for (;;) {
        if (!isIng) co_return;
        // Progress per frame along one side: an incDelt of 0.001 gives 0.05, about 20 frames from
        // corner to corner.
        const float step = 50.f * incDelt;
        switch (dir) {
        case Way4::E: // along the ground to the right point, then up
            fx += step;
            // The overshoot is dropped, not carried round the corner: 0.98 + 0.05 becomes 1, and
            // the next frame moves along the new side. This keeps both coordinates within 0 to 1.
            if (fx >= 1.f) {
                fx = 1.f;
                dir = Way4::N;
            }
            break;
        case Way4::N: // up the right side, then left along the top
            fy += step;
            if (fy >= 1.f) {
                fy = 1.f;
                dir = Way4::W;
            }
            break;
        case Way4::W:
            fx -= step;
            if (fx <= 0.f) {
                fx = 0.f;
                dir = Way4::S;
            }
            break;
        case Way4::S:
            fy -= step;
            // Reaching the bottom closes the loop, and the next frame heads right again.
            if (fy <= 0.f) {
                fy = 0.f;
                dir = Way4::E;
            }
            break;
        }
        // Written back each frame because saveTarget3dFromBallminmax reads lerpX and lerpY, not
        // the local values.
        lerpX = fx;
        lerpY = fy;
        curOff = targets::IconEnd(resultMin, resultMax, fx, fy);
        if (mt) mt->SetMainTextureOffset(curOff);
        co_await pf::NextFrame{};
    }
}

void csTargetShoot_Bonus::calcRangeUV() {
    // Converts the normalised range ends into offsets between which coRepeatAB drifts. Call it
    // again after any change to the range or to resultMax.
    _PosA = targets::IconEnd(resultMin, resultMax, minNormalX, minNormalY);
    _PosB = targets::IconEnd(resultMin, resultMax, maxNormalX, maxNormalY);
}

pf::Routine csTargetShoot_Bonus::coRepeatAB() {
    // A fresh routine starts its drift from zero progress; dirAB is kept from the last run.
    lerpAB = 0.f;
    for (;;) {
        if (!isIng) {
            lerpAB = 0.f;
            co_return;
        }
        // The step runs on a copy, and all five values go back to the members: three carry the
        // drift on, and lerpX and lerpY feed the hit test.
        targets::DriftState s{curOff, lerpAB, dirAB, lerpX, lerpY};
        targets::StepDrift(s, _PosA, _PosB, incDelt, resultMin, resultMax);
        curOff = s.curOff;
        lerpAB = s.lerpAB;
        dirAB = s.dirAB;
        lerpX = s.lerpX;
        lerpY = s.lerpY;
        if (mt) mt->SetMainTextureOffset(curOff);
        // One step per drawn frame, whatever the time scale.
        co_await pf::NextFrame{};
    }
}

void csTargetShoot_Bonus::saveTarget3dFromBallminmax(const pf::Vector3& XMinMax, const pf::Vector3& YMinMax) {
    // Takes the icon's position as of the latest step, so call it at the moment the ball is to be
    // judged.
    Target3DPos = targets::PointOnPlane({lerpX, lerpY}, XMinMax, YMinMax);
}

eTarget csTargetShoot_Bonus::getDistanceAndProcess() {
    const float d = pf::Distance(Target3DPos, Goal3DPos);
    const eTarget hit = targets::IconHitAt(d, targets::SafeTileScale(TileScale, "csTargetShoot_Bonus"));
    // Yellow is the only hit an icon knows. Any other answer from IconHitAt is reported as None
    // and puts the untouched picture back.
    if (hit == eTarget::Yellow) {
        SetTexture(t2xOn);
        if (logOn && Debug::isDebugBuild()) Debug::Log("Yellow, additionPoint:", d);
        return hit;
    }
    SetTexture(t2xOff);
    Debug::Log("None, dist:", d);
    return eTarget::None;
}
