/*
 * Moves the ring picture over the goal and decides which ring a ball hit. beginTargetAndSet stores
 * a plan's scale, range and speed and starts coRepeatAB, which steps the drift each frame and
 * leaves the ring's position in curOff, lerpX and lerpY. For a hit, saveTarget3dFromBallminmax and
 * saveGoal3D must both have run before getDistanceAndProcess, which only compares the two stored
 * points. The stage row, reached through csStatic, steers the plan, and isIng is the flag that
 * ends the movement.
 */
#include "play/csTargetShoot.h"

#include "foundation/Debug.h"
#include "foundation/ShortcutExtensions.h"
#include "platform/core/Engine.h"
#include "platform/math/MathUtil.h"
#include "play/TargetShootBlink_Com.h"
#include "play/csMission.h"
#include "play/csStatic.h"
#include "play/csTargetBonus.h"
#include "play/targets/GoalFace.h"
#include "play/targets/RingPlan.h"
#include "play/targets/TargetDrift.h"
#include "play/targets/TargetHits.h"

namespace {

// Gives null when either the hub or its mission is missing, so callers have one pointer to test.
csMission* Mission() {
    csStatic* hub = csStatic::instance.Get();
    return hub ? hub->mis.Get() : nullptr;
}

const MissionRowValues* CurrentRow() {
    const csMission* mis = Mission();
    return mis ? mis->curMission : nullptr;
}

void ShowBonusBoard(bool show) {
    csStatic* hub = csStatic::instance.Get();
    if (csTargetBonus* board = hub ? hub->Bonus.Get() : nullptr) board->Object().SetActive(show);
}

} // namespace

void csTargetShoot::OnWake() {
    rd = Object().Get<pf::Renderer>();
    mt = rd ? rd->SharedMaterial() : nullptr;
    baseV = targets::kSpanPerTile;
    baseOff = targets::kOffsetAtLeftBottom;
    // The offset for the position 0, 0. It does not depend on the scale and is set once, whereas
    // resultMax comes anew with each plan.
    resultMin = pf::Vector2{0.f, 0.f} + baseOff;
}

void csTargetShoot::SetRendererOn(bool on) {
    if (pf::Renderer* r = rd.Get()) r->SetEnabled(on);
}

void csTargetShoot::SetTexture(const pf::TexturePtr& texture) {
    if (mt) mt->SetMainTexture(texture);
}

void csTargetShoot::StopBlink() {
    if (TargetShootBlink_Com* blink = LinkTargetShootBlickCom.Get()) blink->StopTargetColorBlink();
}

void csTargetShoot::changeMode(eMode m) {
    // The hub's mode is set before anything is switched. The bonus board and the ring then exclude
    // each other: the board shows in Bonus mode only, with the ring's renderer off.
    if (csStatic* hub = csStatic::instance.Get()) hub->Mode = m;
    switch (m) {
    case eMode::Shoot:
    case eMode::TimeAttack:
        ShowBonusBoard(false);
        SetRendererOn(true);
        beginTargetAndSet();
        break;
    case eMode::Bonus:
        ShowBonusBoard(true);
        SetRendererOn(false);
        break;
    case eMode::Mission: {
        ShowBonusBoard(false);
        const MissionRowValues* row = CurrentRow();
        // One positive entry among the three is enough to show the ring; without a row it is
        // hidden. Mission mode does not start the movement here, unlike Shoot and TimeAttack.
        const bool any = row && ((*row)[eMisCSV::ID] > 0 || (*row)[eMisCSV::ModeIcnNum] > 0 ||
                                 (*row)[eMisCSV::ModeGame] > 0);
        SetRendererOn(any);
        break;
    }
    default:
        ShowBonusBoard(false);
        SetRendererOn(false);
        break;
    }
}

void csTargetShoot::SetTargetShootRandomVisible() {
    // The blink stops first, whatever the roll decides; if the ring appears, beginTargetAndSet
    // starts it again.
    StopBlink();
    const MissionRowValues* row = CurrentRow();
    if (!row) {
        ShortcutExtensions::SetActiveSelf(&Object(), false);
        return;
    }
    if (targets::RollRingShows(*row, GetEngine().Rand())) {
        ShortcutExtensions::SetActiveSelf(&Object(), true);
        beginTargetAndSet();
    } else {
        ShortcutExtensions::SetActiveSelf(&Object(), false);
    }
}

void csTargetShoot::beginTargetAndSet() {
    // Must come first: beginTarget returns without starting the movement while the object is
    // inactive in the hierarchy.
    ShortcutExtensions::SetActiveSelf(&Object(), true);
    lerpAB = 0.f;
    const MissionRowValues* row = CurrentRow();
    const csMission* mis = Mission();
    const targets::RingStart s =
        targets::PlanRingStart(row, mis ? mis->curTargetScale : nullptr, GetEngine().Rand());
    TileScale = s.tile;
    resultMax = s.resultMax;
    // The ring starts from resultMin, so no offset is left over from the previous run.
    curOff = resultMin;
    if (mt) {
        mt->SetMainTextureScale({TileScale, TileScale});
        mt->SetMainTexture(tDefault);
    }
    incDelt = s.incDelt;
    minNormalX = s.minNormalX;
    minNormalY = s.minNormalY;
    maxNormalX = s.maxNormalX;
    maxNormalY = s.maxNormalY;
    // coRepeatAB reads _PosA and _PosB, not the four range fields, so this call has to follow
    // their assignment.
    calcRangeUV();

    const int wanted = row ? (*row)[eMisCSV::ModeTarget] : static_cast<int>(eColorInMission::empty);
    if (mt) mt->SetMainColor(targets::RingUsesBlinkColour(wanted) ? BlinkColor : DefaultColor);
    // Needs the TileScale stored above, so that the overlay is given the same scale as the ring.
    if (TargetShootBlink_Com* blink = LinkTargetShootBlickCom.Get())
        blink->StartTargetColorBlinkDuration(static_cast<eColorInMission>(wanted), TileScale);
    beginTarget(true);
}

void csTargetShoot::beginTarget(bool On) {
    // On an inactive object nothing changes, isIng included.
    if (!Object().ActiveInHierarchy()) return;
    isIng = On;
    // One movement routine at a time: a restart replaces the running one.
    if (m_Routine) StopRoutine(m_Routine);
    // With On false the new routine finds isIng cleared at its first check and ends without a
    // step.
    m_Routine = StartRoutine(coRepeatAB());
    lerpAB = 0.f;
}

void csTargetShoot::calcRangeUV() {
    _PosA = {minNormalX, minNormalY};
    _PosB = {maxNormalX, maxNormalY};
    Debug::Log("_PosA : ", _PosA.x, _PosA.y, " _PosB : ", _PosB.x, _PosB.y);
}

pf::Routine csTargetShoot::coRepeatAB() {
    for (;;) {
        // Checked once per frame, so StopTarget takes effect at the next step, and the ring stays
        // where it was last drawn.
        if (!isIng) {
            lerpAB = 0.f;
            co_return;
        }
        // StepDrift works on a copy, so all five values must be written back: curOff, lerpAB and
        // dirAB carry the drift into the next frame, and lerpX and lerpY are what the hit test
        // reads.
        targets::DriftState s{curOff, lerpAB, dirAB, lerpX, lerpY};
        targets::StepDrift(s, _PosA, _PosB, incDelt, resultMin, resultMax);
        curOff = s.curOff;
        lerpAB = s.lerpAB;
        dirAB = s.dirAB;
        lerpX = s.lerpX;
        lerpY = s.lerpY;
        // The ring and its blink overlay get the same offset in the same frame, which keeps them
        // in line.
        if (mt) mt->SetMainTextureOffset(curOff);
        if (TargetShootBlink_Com* blink = LinkTargetShootBlickCom.Get())
            blink->SetLinkTargetUpdateMoveVal(curOff);
        // One step per drawn frame, whatever the time scale.
        co_await pf::NextFrame{};
    }
}

void csTargetShoot::saveTarget3dFromBallminmax(const pf::Vector3& XMinMax, const pf::Vector3& YMinMax) {
    // Fixes the target point from the latest drift step; later movement does not alter it until
    // the next call.
    Target3DPos = targets::PointOnPlane({lerpX, lerpY}, XMinMax, YMinMax);
}

eTarget csTargetShoot::getDistanceAndProcess() {
    const float d = pf::Distance(Target3DPos, Goal3DPos);
    // The distance is judged against the ring's scale, passed through SafeTileScale first. The
    // picture chosen below stays until the next hit test or restart, and a miss brings back the
    // default one.
    const eTarget hit = targets::RingHitAt(d, targets::SafeTileScale(TileScale, "csTargetShoot"));
    switch (hit) {
    case eTarget::Yellow:
        SetTexture(tYellow);
        break;
    case eTarget::Red:
        SetTexture(tRed);
        break;
    case eTarget::Blue:
        SetTexture(tBlue);
        break;
    case eTarget::None:
        SetTexture(tDefault);
        if (logOn && Debug::isDebugBuild())
            Debug::Log("eTarget.None, additionPoint:", d, Target3DPos.x, Target3DPos.y, Goal3DPos.x,
                       Goal3DPos.y);
        break;
    }
    return hit;
}

void csTargetShoot::StopTarget() {
    // Freezes the ring in view, while EndTarget also hides the object.
    isIng = false;
    StopBlink();
}

void csTargetShoot::EndTarget() {
    isIng = false;
    lerpAB = 0.f;
    ShortcutExtensions::SetActiveSelf(&Object(), false);
}

void csTargetShoot::setScale(float s) {
    // Changes the scale used by the hit test, not the tiling already set on the material. The next
    // beginTargetAndSet replaces it.
    TileScale = targets::SafeTileScale(s, "csTargetShoot");
}

void csTargetShoot::setRange(float minX, float minY, float maxX, float maxY) {
    // Takes effect only when calcRangeUV next copies the range into _PosA and _PosB, and
    // beginTargetAndSet overwrites all four values.
    minNormalX = minX;
    minNormalY = minY;
    maxNormalX = maxX;
    maxNormalY = maxY;
}
