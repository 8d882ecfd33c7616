#include "play/csTargetShoot.h"

#include "foundation/Debug.h"
#include "foundation/ShortcutExtensions.h"
#include "platform/core/Engine.h"
#include "platform/math/MathUtil.h"
#include "play/csMission.h"
#include "play/csStatic.h"
#include "play/csTargetBonus.h"

namespace {

const MissionRowValues* CurrentRow() {
    csStatic* hub = csStatic::instance.Get();
    csMission* mis = hub ? hub->mis.Get() : nullptr;
    return mis ? mis->curMission : nullptr;
}

bool IsMultiRow(const MissionRowValues& row) {
    return row[eMisCSV::ModeGame] == static_cast<int>(eModeInMission::multimode);
}

void ShowBonusBoard(bool show) {
    csStatic* hub = csStatic::instance.Get();
    if (csTargetBonus* board = hub ? hub->Bonus.Get() : nullptr) board->Object().SetActive(show);
}

} // namespace

void csTargetShoot::OnWake() {
    rd = Object().Get<pf::Renderer>();
    mt = rd ? rd->SharedMaterial() : nullptr;
    baseV = {-3.02f, -1.f};
    baseOff = {0.5f, 0.5f};
    resultMin = pf::Vector2{0.f, 0.f} + baseOff;
}

void csTargetShoot::SetRendererOn(bool on) {
    if (pf::Renderer* r = rd.Get()) r->SetEnabled(on);
}

void csTargetShoot::SetTexture(const pf::TexturePtr& texture) {
    if (mt) mt->SetMainTexture(texture);
}

void csTargetShoot::changeMode(eMode m) {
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
    const MissionRowValues* row = CurrentRow();
    if (!row) {
        ShortcutExtensions::SetActiveSelf(&Object(), false);
        return;
    }
    const int r = GetEngine().Rand().Range(0, 100);
    const bool show = IsMultiRow(*row)
                          ? r < 30
                          : (*row)[eMisCSV::ModeTargetPesent] > 0 && r < (*row)[eMisCSV::ModeTargetPesent];
    if (show) {
        ShortcutExtensions::SetActiveSelf(&Object(), true);
        beginTargetAndSet();
    } else {
        ShortcutExtensions::SetActiveSelf(&Object(), false);
    }
}

void csTargetShoot::beginTargetAndSet() {
    ShortcutExtensions::SetActiveSelf(&Object(), true);
    lerpAB = 0.f;
    const MissionRowValues* row = CurrentRow();
    const bool multi = row && IsMultiRow(*row);
    csStatic* hub = csStatic::instance.Get();
    csMission* mis = hub ? hub->mis.Get() : nullptr;
    float lo = 0.5f, hi = 1.5f;
    if (!multi && mis && mis->curTargetScale) {
        lo = (*mis->curTargetScale)[0];
        hi = (*mis->curTargetScale)[1];
    }
    pf::Random& random = GetEngine().Rand();
    TileScale = random.Range(lo, hi);
    resultMax = baseV * TileScale + baseOff;
    curOff = resultMin;
    if (mt) {
        mt->SetMainTextureScale({TileScale, TileScale});
        mt->SetMainTexture(tDefault);
    }
    pf::Vector2 cMin{0.f, 0.f}, cMax{1.f, 0.5f};
    if (multi) {
        incDelt = random.Range(0.f, 10.f) * 0.0005f;
    } else if (row) {
        incDelt = static_cast<float>((*row)[eMisCSV::ModeTargetSpeed]) * 0.0005f;
        cMin = {static_cast<float>((*row)[eMisCSV::ModeTargetMinX]) * 0.1f,
                static_cast<float>((*row)[eMisCSV::ModeTargetMinY]) * 0.05f};
        cMax = {static_cast<float>((*row)[eMisCSV::ModeTargetMaxX]) * 0.1f,
                static_cast<float>((*row)[eMisCSV::ModeTargetMaxY]) * 0.05f};
    }
    minNormalX = 0.5f - cMin.x;
    minNormalY = 0.5f - cMin.y;
    maxNormalX = TileScale / resultMax.x - cMax.x;
    maxNormalY = 0.5f - cMax.y;
    Debug::Log("resultMin.x : ", resultMin.x);
    Debug::Log("resultMax.x : ", resultMax.x);
    Debug::Log("TileScale : ", TileScale);
    calcRangeUV();

    const int wanted = row ? (*row)[eMisCSV::ModeTarget] : 0;
    const bool colour = wanted == static_cast<int>(eColorInMission::blue) ||
                        wanted == static_cast<int>(eColorInMission::red) ||
                        wanted == static_cast<int>(eColorInMission::yellow);
    if (mt) mt->SetMainColor(colour ? BlinkColor : DefaultColor);
    beginTarget(true);
}

void csTargetShoot::beginTarget(bool On) {
    if (!Object().ActiveInHierarchy()) return;
    isIng = On;
    if (m_Routine) StopRoutine(m_Routine);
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

void csTargetShoot::saveTarget3dFromBallminmax(const pf::Vector3& XMinMax, const pf::Vector3& YMinMax) {
    Target3DPos = {pf::Lerp(XMinMax.x, XMinMax.y, lerpX), pf::Lerp(YMinMax.x, YMinMax.y, lerpY), XMinMax.z};
}

eTarget csTargetShoot::getDistanceAndProcess() {
    const float d = pf::Distance(Target3DPos, Goal3DPos);
    if (d < kCentreRadius / TileScale) {
        SetTexture(tYellow);
        return eTarget::Yellow;
    }
    if (d < kMiddleRadius / TileScale) {
        SetTexture(tRed);
        return eTarget::Red;
    }
    if (d < kOuterRadius / TileScale) {
        SetTexture(tBlue);
        return eTarget::Blue;
    }
    SetTexture(tDefault);
    if (logOn && Debug::isDebugBuild())
        Debug::Log("eTarget.None, additionPoint:", d, Target3DPos.x, Target3DPos.y, Goal3DPos.x, Goal3DPos.y);
    return eTarget::None;
}

void csTargetShoot::EndTarget() {
    isIng = false;
    lerpAB = 0.f;
    ShortcutExtensions::SetActiveSelf(&Object(), false);
}

void csTargetShoot::setRange(float minX, float minY, float maxX, float maxY) {
    minNormalX = minX;
    minNormalY = minY;
    maxNormalX = maxX;
    maxNormalY = maxY;
}
