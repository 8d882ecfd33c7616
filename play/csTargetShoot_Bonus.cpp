#include "play/csTargetShoot_Bonus.h"

#include "foundation/Debug.h"
#include "foundation/ShortcutExtensions.h"
#include "platform/core/Engine.h"
#include "platform/math/MathUtil.h"
#include "play/csMission.h"
#include "play/csStatic.h"
#include "play/targets/GoalFace.h"
#include "play/targets/IconPlan.h"
#include "play/targets/TargetDrift.h"
#include "play/targets/TargetHits.h"

#include <optional>

namespace {

const MissionRowValues* CurrentRow() {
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
    SetTexture(t2xOff);
}

void csTargetShoot_Bonus::SetTexture(const std::array<pf::TexturePtr, kKinds>& set) {
    const int i = static_cast<int>(mode);
    if (mt && i >= 0 && i < kKinds) mt->SetMainTexture(set[static_cast<std::size_t>(i)]);
}

void csTargetShoot_Bonus::SetTargetShootBonusRandomVisible() {
    const MissionRowValues* row = CurrentRow();
    if (!row) {
        ShortcutExtensions::SetActiveSelf(&Object(), false);
        return;
    }
    const std::optional<eBonusMode> kind = targets::RollIcon(*row, GetEngine().Rand());
    if (!kind) {
        ShortcutExtensions::SetActiveSelf(&Object(), false);
        return;
    }
    ShortcutExtensions::SetActiveSelf(&Object(), true);
    beginTargetAndSet(*kind);
}

void csTargetShoot_Bonus::beginTargetAndSet(eBonusMode md) {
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
    calcRangeUV();
    isIng = true;
    // One movement routine at a time: a restart replaces the running one.
    if (m_Routine) StopRoutine(m_Routine);
    m_Routine = Object().ActiveInHierarchy() ? StartRoutine(coRepeatAB()) : 0;
}

void csTargetShoot_Bonus::calcRangeUV() {
    _PosA = targets::IconEnd(resultMin, resultMax, minNormalX, minNormalY);
    _PosB = targets::IconEnd(resultMin, resultMax, maxNormalX, maxNormalY);
}

pf::Routine csTargetShoot_Bonus::coRepeatAB() {
    lerpAB = 0.f;
    for (;;) {
        if (!isIng) {
            lerpAB = 0.f;
            co_return;
        }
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
    Target3DPos = targets::PointOnPlane({lerpX, lerpY}, XMinMax, YMinMax);
}

eTarget csTargetShoot_Bonus::getDistanceAndProcess() {
    const float d = pf::Distance(Target3DPos, Goal3DPos);
    const eTarget hit = targets::IconHitAt(d, targets::SafeTileScale(TileScale, "csTargetShoot_Bonus"));
    if (hit == eTarget::Yellow) {
        SetTexture(t2xOn);
        if (logOn && Debug::isDebugBuild()) Debug::Log("Yellow, additionPoint:", d);
        return hit;
    }
    SetTexture(t2xOff);
    Debug::Log("None, dist:", d);
    return eTarget::None;
}
