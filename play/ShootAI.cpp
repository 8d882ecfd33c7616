/*
 * Decides between turns whether a stage is won, is lost behind a continue offer, or goes on to
 * another ball. The no-argument reset() reads the mission's verdict and either holds play and
 * opens a screen, or goes through resetTest(), which readies the ball, skills, effects and panel.
 * Mission, UI and panel are all reached through the csStatic hub, looked up afresh for each
 * decision and checked for null. While _isShootByAI is set, the per-frame kick step stands still.
 */
#include "play/ShootAI.h"

#include "data/GoalKeeperDataManager.h"
#include "data/PlayerDataManager.h"
#include "foundation/Debug.h"
#include "foundation/ShortcutExtensions.h"
#include "play/GoalKepperGenelicAI_Com.h"
#include "play/GoalPathDataManager.h"
#include "play/Wall.h"
#include "play/csMission.h"
#include "play/csStatic.h"
#include "presentation/EffectManager.h"
#include "screens/PlayingPanel_Com.h"
#include "screens/ScrollPagePanelUI_Com.h"
#include "ui/csUIControl.h"

namespace {

bool PlayCameraActive(const csStatic& hub) {
    const pf::SceneObject* cam = hub._MainCam.Get();
    return cam && cam->ActiveInHierarchy();
}

// A decided stage: the clock stops and the finger no longer kicks.
void HoldPlay(csStatic& hub) {
    if (PlayingPanel_Com* panel = hub.PlayingPanel()) panel->PauseAttackTimer();
    if (csUIControl* ui = hub.ui.Get()) ui->m_ISShootEnable = false;
}

void OpenContinueOffer(csStatic& hub) {
    if (csUIControl* ui = hub.ui.Get()) ui->selectMissionFail(false);
}

void Succeed(csStatic& hub) {
    ScrollPagePanelUI_Com::setAttributeNextLevelInCurrentPage(eLv1Stat::Open);
    if (csUIControl* ui = hub.ui.Get()) ui->selectMissionResult();
}

void RestoreSkillBalls() {
    if (PlayerDataManager* data = PlayerDataManager::GetI()) data->SetRestoreBallType();
}

void ResetEffects() {
    if (EffectManager* effects = EffectManager::GetI()) effects->ResetAllEffect();
}

} // namespace

void ShootAI::OnWake() {
    Shoot::OnWake();
    shareAI = this;
    _shootDirection = 2;
}

void ShootAI::OnStart() {
    Shoot::OnStart();
    _isShootByAI = false;
}

// Replaces the base OnFrame() without calling it, so UpdateShoot() is the only per-frame work done
// here.
void ShootAI::OnFrame() {
    if (!_isShootByAI) UpdateShoot();
}

void ShootAI::ForceStart() {
    StartRest();
    _isShootByAI = false;
}

void ShootAI::reset(float x, float z) {
    Shoot::reset(x, z);
    _isShootByAI = false;
}

void ShootAI::reset() {
    csStatic* hub = csStatic::instance.Get();
    if (!hub) return;
    // The bonus game has no verdict to read, so it is prepared and left before the camera and
    // mission checks. The qualified Shoot::reset() matters: a plain reset() would call this
    // override again.
    if (hub->Mode == eMode::Bonus) {
        RestoreSkillBalls();
        Shoot::reset();
        _isShootByAI = false;
        ResetEffects();
        return;
    }
    // With the play camera missing or inactive, nothing is decided or prepared.
    if (!PlayCameraActive(*hub)) return;
    csMission* mis = hub->mis.Get();
    if (mis && mis->curMission && mis->curMissionResult) {
        switch (mis->GetComparePointExactlyType()) {
        // The offer opens over a prepared turn, because resetTest() still runs. The won cases
        // below return without preparing a ball.
        case E_ComparePointExactlyType::ExactlyOver:
            HoldPlay(*hub);
            OpenContinueOffer(*hub);
            resetTest();
            return;
        case E_ComparePointExactlyType::Exactly:
            HoldPlay(*hub);
            Succeed(*hub);
            return;
        default:
            // Other comparison types can still win through the mission's own result check. This
            // route also marks the tutorial as finished.
            if (mis->ISCompareMissionResult()) {
                HoldPlay(*hub);
                if (PlayingPanel_Com* panel = hub->PlayingPanel()) panel->m_IsTutorialFinish = true;
                Succeed(*hub);
                return;
            }
            break;
        }
    }
    // The turn is prepared before the fail state is read, so a failed stage also has a new ball
    // set up behind its screen.
    resetTest();
    // A missing mission reads as Max and ends in the default branch, which is why the DirectFail
    // case can use mis without a check.
    const E_MissionStateType state = mis ? mis->GetCurrentMissionType() : E_MissionStateType::Max;
    switch (state) {
    case E_MissionStateType::DelayFail:
        HoldPlay(*hub);
        OpenContinueOffer(*hub);
        break;
    case E_MissionStateType::DirectFail:
        HoldPlay(*hub);
        // A direct fail in multimode stops play but opens no offer.
        if (mis->GetCurrentMissionGameModeType() != eModeInMission::multimode) OpenContinueOffer(*hub);
        break;
    default: {
        PlayingPanel_Com* panel = hub->PlayingPanel();
        const int id = mis && mis->curMission ? (*mis->curMission)[eMisCSV::ID] : -1;
        if (panel && !panel->m_IsTutorialFinish && (id == 0 || id == 4)) {
            Debug::Log("여기를 타는거 같다.");
            Debug::Log("튜토리얼 다시 해줄필요가 없을듯");
        }
        break;
    }
    }
}

void ShootAI::resetTest() {
    RestoreSkillBalls();
    Shoot::reset();
    _isShootByAI = false;
    ResetEffects();
    csStatic* hub = csStatic::instance.Get();
    // The ball and effects are already reset at this point; only the keeper and panel refresh is
    // skipped for the bonus game or an inactive camera.
    if (!hub || hub->Mode == eMode::Bonus || !PlayCameraActive(*hub)) return;
    if (GoalKeeperDataManager* keepers = GoalKeeperDataManager::GetI())
        keepers->UpdateLVChangeGoalKeeperData();
    if (PlayingPanel_Com* panel = hub->PlayingPanel()) {
        panel->UpdateDefaultSkillBTNs();
        panel->UpdateRemineArcadeGoalCount();
        panel->UpdateMissionCompareUI();
        panel->UpdateAddWeightScoreVal();
    }
    SetBallChangeEffectVisible(false, -1);
    if (GoalPathDataManager* paths = GoalPathDataManager::GetI()) paths->SetRandomGoalPathDrawLine();
}

// Kinds 0 and 1 keep the two visuals opposite: (true, 1) turns the double-score visual on and the
// fire visual off. Other kinds give both the same state, so (false, -1) clears both.
void ShootAI::SetBallChangeEffectVisible(bool show, int kind) {
    pf::SceneObject* fire = BallChangeEffectTrans.Get();
    pf::SceneObject* doubled = BallDBScoreEffectTrans.Get();
    switch (kind) {
    case 0:
        ShortcutExtensions::SetActiveSelf(fire, show);
        ShortcutExtensions::SetActiveSelf(doubled, !show);
        break;
    case 1:
        ShortcutExtensions::SetActiveSelf(fire, !show);
        ShortcutExtensions::SetActiveSelf(doubled, show);
        // The wall and keeper collision states are only switched off here; a call with show false
        // leaves them as they are.
        if (show) {
            if (GoalKepperGenelicAI_Com* keeper = GoalKepperGenelicAI_Com::share.Get())
                keeper->SetGoalKepperColsState(false);
            if (Wall* wall = Wall::share.Get()) wall->SetWallColState(false);
        }
        break;
    default:
        ShortcutExtensions::SetActiveSelf(fire, show);
        ShortcutExtensions::SetActiveSelf(doubled, show);
        break;
    }
}
