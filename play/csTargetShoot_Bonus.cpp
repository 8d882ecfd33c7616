#include "play/csTargetShoot_Bonus.h"

#include "foundation/Debug.h"
#include "foundation/ShortcutExtensions.h"
#include "platform/core/Engine.h"
#include "platform/math/MathUtil.h"
#include "play/csMission.h"
#include "play/csStatic.h"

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
    baseV = {-3.02f, -1.f};
    baseOff = {0.5f, 0.5f};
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
    pf::Random& random = GetEngine().Rand();
    const int r = random.Range(0, 100);
    const int game = (*row)[eMisCSV::ModeGame];
    const bool multi = game == static_cast<int>(eModeInMission::multimode);
    const int chance = (*row)[eMisCSV::ModeBonusPesent];
    if (multi || chance <= 0 || r >= chance) {
        ShortcutExtensions::SetActiveSelf(&Object(), false);
        return;
    }
    ShortcutExtensions::SetActiveSelf(&Object(), true);
    const bool timeAttack = game == static_cast<int>(eModeInMission::timeattack);
    auto kind = static_cast<eBonusMode>(random.Range(0, 4));
    if (timeAttack && kind == eBonusMode::Ball) kind = eBonusMode::Time;
    const int v = random.Range(0, 100);
    if ((*row)[eMisCSV::ModeBonusVisiblePesent] > v) {
        const int k = (*row)[eMisCSV::ModeBonus];
        kind = k >= 1 && k <= 5 ? static_cast<eBonusMode>(k - 1) : eBonusMode::none;
        if (timeAttack && kind == eBonusMode::Ball) kind = eBonusMode::Time;
    }
    beginTargetAndSet(kind);
}

void csTargetShoot_Bonus::beginTargetAndSet(eBonusMode md) {
    pf::Random& random = GetEngine().Rand();
    mode = md;
    TileScale = random.Range(1.f, 2.f);
    resultMax = baseV * TileScale + baseOff;
    curOff = resultMin;
    if (mt) mt->SetMainTextureScale({TileScale, TileScale});
    SetTexture(t2xOff);
    incDelt = random.Range(0.0001f, 0.0005f);
    const int coin = random.Range(0, 2);
    if (coin == 1) {
        minNormalX = random.Range(0.5f, 1.f);
        minNormalY = random.Range(0.4f, 0.8f);
        maxNormalX = random.Range(0.f, 0.5f);
    } else {
        minNormalX = random.Range(0.f, 0.5f);
        minNormalY = random.Range(0.4f, 0.8f);
        maxNormalX = random.Range(0.5f, 1.f);
    }
    maxNormalY = random.Range(0.4f, 0.8f);
    calcRangeUV();
    isIng = true;
    if (m_Routine) StopRoutine(m_Routine);
    m_Routine = Object().ActiveInHierarchy() ? StartRoutine(coRepeatAB()) : 0;
}

void csTargetShoot_Bonus::calcRangeUV() {
    _PosA = {pf::Lerp(resultMin.x, resultMax.x, minNormalX), pf::Lerp(resultMin.y, resultMax.y, minNormalY)};
    _PosB = {pf::Lerp(resultMin.x, resultMax.x, maxNormalX), pf::Lerp(resultMin.y, resultMax.y, maxNormalY)};
}

pf::Routine csTargetShoot_Bonus::coRepeatAB() {
    lerpAB = 0.f;
    for (;;) {
        if (!isIng) {
            lerpAB = 0.f;
            co_return;
        }
        if (dirAB == 0 || dirAB == 1) {
            curOff = dirAB == 0 ? pf::Lerp(_PosA, _PosB, lerpAB) : pf::Lerp(_PosB, _PosA, lerpAB);
            lerpX = pf::InverseLerp(resultMin.x, resultMax.x, curOff.x);
            lerpY = pf::InverseLerp(resultMin.y, resultMax.y, curOff.y);
            lerpAB += incDelt;
            if (lerpAB > 1.f) {
                lerpAB = 0.f;
                dirAB = dirAB == 0 ? 1 : 0;
            }
        }
        if (mt) mt->SetMainTextureOffset(curOff);
        co_await pf::NextFrame{};
    }
}

void csTargetShoot_Bonus::saveTarget3dFromBallminmax(const pf::Vector3& XMinMax, const pf::Vector3& YMinMax) {
    Target3DPos = {pf::Lerp(XMinMax.x, XMinMax.y, lerpX), pf::Lerp(YMinMax.x, YMinMax.y, lerpY), XMinMax.z};
}

eTarget csTargetShoot_Bonus::getDistanceAndProcess() {
    const float d = pf::Distance(Target3DPos, Goal3DPos);
    if (d < kHitRadius / TileScale) {
        SetTexture(t2xOn);
        if (logOn && Debug::isDebugBuild()) Debug::Log("Yellow, additionPoint:", d);
        return eTarget::Yellow;
    }
    SetTexture(t2xOff);
    Debug::Log("None, dist:", d);
    return eTarget::None;
}
