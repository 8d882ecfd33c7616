/*
 * Runs the keeper through a kick as two one-shot steps that are polled every frame. The kick event
 * arms both: the first waits for the ball to near the reaction depth, reads the aim marker, sorts
 * it into bands and triggers the dive; the second waits until the ball is near the keeper and,
 * with the fire shot armed, plays a reaction chosen by the width band the dive step left behind.
 * The finish event stops the polling. The level feeds both the motion speed and the reach radius,
 * while the shadow and the material check run whether or not a kick is on.
 */
#include "play/GoalKepperGenelicAI_Com.h"

#include "data/GoalKeeperDataManager.h"
#include "foundation/Debug.h"
#include "foundation/ShortcutExtensions.h"
#include "platform/core/Engine.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/Collision.h"
#include "play/BallTarget.h"
#include "play/GoalDetermine.h"
#include "play/GoalKeeperBands.h"
#include "play/Shoot.h"
#include "play/csMission.h"
#include "play/csStatic.h"
#include "screens/PlayingPanel_Com.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr pf::Vector3 kStance{0.f, 0.f, -0.5f};
constexpr float kDiveLead = 4.f;     // the dive fires once the ball is this near the reaction depth
constexpr float kFireShotLead = 5.f; // the fire-shot reaction once the ball is this near the keeper
constexpr float kShadowHeight = 0.015f;
constexpr int kLevelEffects = 5;
} // namespace

void GoalKepperGenelicAI_Com::OnWake() {
    share = this;
    m_ISShoot = false;
    // Read once at wake, so DefaultBoxSize() keeps giving this size even if the collider is
    // resized later.
    if (pf::BoxCollider* box = DefaultBoxCollier.Get()) m_DefaultBoxSize = box->Size();
}

void GoalKepperGenelicAI_Com::ShowShadow(bool on) {
    if (pf::Renderer* shadow = ShadowRenderer.Get()) ShortcutExtensions::SetActiveSelf(&shadow->Object(), on);
}

void GoalKepperGenelicAI_Com::OnEnabled() {
    ShowShadow(true);
}

void GoalKepperGenelicAI_Com::OnDisabled() {
    ShowShadow(false);
}

// Fills only the links the scene left empty, then subscribes to the kick and finish events that
// switch the polling in OnFrame() on and off.
void GoalKepperGenelicAI_Com::OnStart() {
    if (!m_Animator) m_Animator = Object().GetInChildren<pf::Animator>(true);
    if (!m_BallTarget)
        if (BallTarget* aim = BallTarget::share.Get()) m_BallTarget = aim->_ballTarget;
    if (!m_Ball)
        if (Shoot* shoot = Shoot::share.Get()) m_Ball = &shoot->GetTransform();
    if (pf::Transform* ball = m_Ball.Get()) m_BallWorldPos = ball->Position();
    _isShootEnd = true;
    Shoot::EventShoot += pf::Delegate<void()>::Bind(this, &GoalKepperGenelicAI_Com::eventShoot);
    GoalDetermine::EventFinishShoot += GoalEvent::Bind(this, &GoalKepperGenelicAI_Com::finishShoot);
}

void GoalKepperGenelicAI_Com::eventShoot() {
    _isShootEnd = false;
    m_ISShoot = true;
    // Each step clears its own flag when its moment comes, so one kick gives at most one dive and
    // one fire-shot reaction.
    m_ISMoveEvent = true;
    m_ISAfterMoveEvent = true;
}

void GoalKepperGenelicAI_Com::finishShoot(bool, Area) {
    m_ISShoot = false;
    _isShootEnd = true;
}

void GoalKepperGenelicAI_Com::OnFrame() {
    if (m_ISShoot) {
        // The dive step goes first because the fire step reads the width band it stores; if both
        // fall due in one frame, the band is already that of this kick.
        UpdateShootMove();
        UpdateFireAni();
    }
    checkMaterial();
    UpdateShadowpos();
}

void GoalKepperGenelicAI_Com::OnCollisionBegin(const pf::Collision& collision) {
    if (!collision.object || !collision.object->CompareTag("Ball")) return;
    // The turn reset sets this flag to true and a ball contact sets it to false, so false means
    // the ball has touched the keeper since the last reset. Contacts outside a kick clear it too,
    // but raise no event.
    _isTouchedTheBall = false;
    if (m_ISShoot) EventBallHitGK();
}

void GoalKepperGenelicAI_Com::ResetPosNRotNAnimationGoalKepperAni() {
    _isTouchedTheBall = true;
    pf::Animator* animator = m_Animator.Get();
    if (!animator) {
        Debug::LogError("ResetPosNRot Animator Null : ");
        return;
    }
    pf::Transform& t = GetTransform();
    t.SetLocalPosition(kStance);
    if (pf::Transform* ball = m_Ball.Get()) {
        const pf::Vector3 p = ball->Position();
        // The yaw points the z axis along the direction from the world origin to the ball: a ball
        // at x 0, z -20 gives 180 degrees, one at x 5, z -5 gives 135.
        t.SetLocalEulerAngles({0.f, std::atan2(p.x, p.z) * pf::kRad2Deg, 0.f});
    }
    animator->Play("stand");
}

float GoalKepperGenelicAI_Com::GetGoalKeeperLVVal(float start, float end) const {
    return pf::Lerp(start, end, GoalKeeperLevelFactor(m_CurrentLV));
}

float GoalKepperGenelicAI_Com::LevelSpeed() const {
    return GoalKeeperLevelSpeed(m_CurrentLV, AnimatorMinSpeed, AnimatorMaxSpeed);
}

void GoalKepperGenelicAI_Com::SetGoalKepperLV(int level) {
    m_CurrentLV = level;
    // At most one effect is on: levels 1 to 5 show entries 0 to 4, level 6 starts again at entry
    // 0, and level 0 hides them all.
    for (std::size_t i = 0; i < effect.size(); ++i)
        ShortcutExtensions::SetActiveSelf(effect[i].Get(),
                                          level > 0 && static_cast<int>(i) == (level - 1) % kLevelEffects);
    // With the default sizes, level 0 gives a radius of 0.48, level 5 about 0.99 (a third of the
    // way), and level 15 or more gives 2.
    if (pf::SphereCollider* reach = MemGoalKepperSphereCol.Get())
        reach->SetRadius(GetGoalKeeperLVVal(SpColliderMinSize, SpColliderMaxSize));
    StandTimeScale = GetGoalKeeperLVVal(1.f, 1.2f);
}

void GoalKepperGenelicAI_Com::SetGoalKepperColsState(bool on) {
    for (auto& col : MemGoalKepperBoxCols)
        if (pf::BoxCollider* c = col.Get()) c->SetEnabled(on);
    if (pf::SphereCollider* c = MemGoalKepperSphereCol.Get()) c->SetEnabled(on);
}

void GoalKepperGenelicAI_Com::SetGoalKepperColsSize(float size) {
    for (auto& col : MemGoalKepperBoxCols)
        if (pf::BoxCollider* c = col.Get()) c->SetSize({size, size, size});
}

void GoalKepperGenelicAI_Com::SetChangeMaterial(const pf::TexturePtr& texture) {
    // This is the same shared material that checkMaterial() tests for a texture.
    if (pf::Renderer* mesh = GoalKepperMesh.Get())
        if (pf::MaterialPtr m = mesh->SharedMaterial()) m->SetMainTexture(texture);
}

void GoalKepperGenelicAI_Com::SetVisibleByMode() {
    csStatic* hub = csStatic::instance.Get();
    csMission* mis = hub ? hub->mis.Get() : nullptr;
    const MissionRowValues* row = mis ? mis->curMission : nullptr;
    // A missing hub, mission or row counts as 0, which hides the keeper just as a row value of 0
    // does.
    const int visible = row ? (*row)[eMisCSV::GoalKeeperVisible] : 0;
    if (!hub || hub->Mode == eMode::Bonus || !hub->m_IS_NewGoalKepperUse || visible <= 0) {
        Object().SetActive(false);
        return;
    }
    Object().SetActive(true);
    if (GoalKeeperDataManager* keepers = GoalKeeperDataManager::GetI()) {
        GoalKeeperInGameData& data = keepers->CurrentGoalKeeperInGameData();
        // The reference reaches into the manager's current record, so these lines wind its level
        // and experience back to the table's start before the manager is set up for the stage.
        data.m_PrevLV = 0;
        data.m_PrevEXP = 0;
        data.CurrentLV = data.GoalKipperTableData().InitLV;
        data.TotalCurrentExp = 0;
        // The row value counts from 1 because 0 means no keeper, so a value of 1 is passed on as
        // index 0.
        keepers->InitSettingGoalKeeperManager(visible - 1);
        keepers->GetRandomGoalKeeperData();
    }
    if (PlayingPanel_Com* panel = hub->PlayingPanel()) panel->UpdateAllGoalKeeperDatas(false);
}

bool GoalKepperGenelicAI_Com::FireShotArmed() const {
    csStatic* hub = csStatic::instance.Get();
    PlayingPanel_Com* panel = hub ? hub->PlayingPanel() : nullptr;
    return panel && panel->m_IsFireShoot;
}

// An absent speed leaves the animator at the speed set before. An empty trigger starts no motion,
// yet a given speed is still applied.
void GoalKepperGenelicAI_Com::Animate(std::string_view trigger, const std::optional<float>& speed) {
    pf::Animator* animator = m_Animator.Get();
    if (!animator) return;
    if (speed) animator->SetSpeed(*speed);
    if (!trigger.empty()) animator->SetTrigger(trigger);
}

void GoalKepperGenelicAI_Com::UpdateShootMove() {
    if (!m_ISMoveEvent) return;
    pf::Transform* ball = m_Ball.Get();
    // The ball's z rises on its way to the goal. With the depth at -12 and the lead of 4, the dive
    // waits until z reaches -16.
    if (!ball || ball->Position().z + kDiveLead < m_CurrentGoalKepperEventDistance) return;
    m_ISMoveEvent = false;
    // The marker is read at this moment, not at the kick, so the dive follows where it stands now.
    // Without a marker the previous position stays in use.
    if (pf::Transform* marker = m_BallTarget.Get()) m_GoalDeterminePos = marker->Position();
    m_BallWorldPos = ball->Position();
    GetCalcBallDetermineType();
    SetDetermineTypeAnimation();
}

void GoalKepperGenelicAI_Com::GetCalcBallDetermineType() {
    const GoalKeeperBands bands =
        GoalKeeperBandsOf(m_GoalDeterminePos.x, m_GoalDeterminePos.y, DetermineOffsetHeight);
    curr_HeightType = static_cast<int>(bands.height);
    curr_widthtype = static_cast<int>(bands.width);
}

void GoalKepperGenelicAI_Com::SetDetermineTypeAnimation() {
    const GoalKeeperBands bands{static_cast<E_GoalDetermineHeightType>(curr_HeightType),
                                static_cast<E_GoalDetermineWidthType>(curr_widthtype)};
    const GoalKeeperAnimation dive = GoalKeeperDive(bands, LevelSpeed());
    // No dive fits these bands; the log tells which height band was hit and the width value that
    // had no match.
    if (dive.trigger.empty()) {
        switch (bands.height) {
        case E_GoalDetermineHeightType::Low:
            Debug::LogFormat("Low Width Null : {0}", curr_widthtype);
            break;
        case E_GoalDetermineHeightType::Middle:
            Debug::LogFormat("Middle Width Null : {0}", curr_widthtype);
            break;
        case E_GoalDetermineHeightType::High:
            Debug::LogFormat("Height Width Null : {0}", curr_widthtype);
            break;
        default:
            Debug::LogFormat("GoalDetermine Height Max Type : {0}", curr_HeightType);
            break;
        }
    }
    Animate(dive.trigger, dive.speed);
}

void GoalKepperGenelicAI_Com::UpdateFireAni() {
    if (!m_ISAfterMoveEvent) return;
    pf::Transform* ball = m_Ball.Get();
    // With the keeper at world z -0.5, the step waits until the ball reaches z -5.5.
    if (!ball || GetTransform().Position().z > ball->Position().z + kFireShotLead) return;
    // Cleared before the skill is checked, so the check happens once per kick and arming the skill
    // later in the same flight has no effect.
    m_ISAfterMoveEvent = false;
    if (!FireShotArmed()) return;
    Debug::Log("파이어슛 !!!");
    SetFireShootAnimation();
}

void GoalKepperGenelicAI_Com::SetFireShootAnimation() {
    const auto width = static_cast<E_GoalDetermineWidthType>(curr_widthtype);
    const GoalKeeperAnimation reaction = GoalKeeperFireShotReaction(width, LevelSpeed());
    if (reaction.trigger == "N_1")
        Debug::Log("파이어슛1");
    else if (reaction.trigger == "N_2")
        Debug::Log("파이어슛2");
    else if (reaction.trigger == "N_3")
        Debug::Log("파이어슛3");
    else
        Debug::LogFormat("Low Width Null : {0}", curr_widthtype);
    Animate(reaction.trigger, reaction.speed);
}

// Polled every frame: as long as the mesh has a material without a main texture, the data manager
// is asked again for keeper data.
void GoalKepperGenelicAI_Com::checkMaterial() {
    pf::Renderer* mesh = GoalKepperMesh.Get();
    pf::MaterialPtr m = mesh ? mesh->SharedMaterial() : nullptr;
    if (!m || m->MainTexture()) return;
    if (GoalKeeperDataManager* keepers = GoalKeeperDataManager::GetI()) keepers->GetRandomGoalKeeperData();
}

void GoalKepperGenelicAI_Com::UpdateShadowpos() {
    pf::Renderer* shadow = ShadowRenderer.Get();
    pf::Transform* target = GoalKepperTargetTrans.Get();
    if (!shadow || !target) return;
    const pf::Vector3 at = target->Position();
    // Only x and z follow the target; the fixed height keeps the shadow down when a dive lifts the
    // body.
    shadow->GetTransform().SetPosition({at.x, kShadowHeight, at.z});
}

void GoalKepperGenelicAI_Com::SetRandomEventDistance() {
    pf::Transform* ball = m_Ball.Get();
    if (!ball) return;
    // Farther kicks and stronger keepers react earlier, within the depth range.
    const float distance = ball->Position().z;
    const float move = GetEngine().Rand().Range(GoalKepperMoveMinDistance, GoalKepperMoveMaxDistance);
    // With the default tunables the random part is 0, so a ball at z -20 gives -15. When the range
    // is not 0, a higher level shrinks that part towards 0.3 of its draw.
    const float depth = distance + GoalKepperEventDisVal + move * GetGoalKeeperLVVal(1.f, GoalZOffsetDiv);
    // GoalKepperZMaxPos is the lower bound, -20.2, and GoalKepperZMinPos the upper, -10.5; a ball
    // at z -30 would give -25 and is held at -20.2.
    m_CurrentGoalKepperEventDistance = pf::Clamp(depth, GoalKepperZMaxPos, GoalKepperZMinPos);
    Debug::LogFormat("Offset Dist : {0}, {1}", distance, m_CurrentGoalKepperEventDistance);
    Debug::Log("DivVal");
}

void GoalKepperGenelicAI_Com::SetCenterBallFailAni(const pf::Vector3& point) {
    // Between -0.9 and 0.9, both ends included, no stumble plays; the animator speed is left as it
    // was.
    if (point.x > 0.9f)
        Animate("Center_Fail_R", std::nullopt);
    else if (point.x < -0.9f)
        Animate("Center_Fail_L", std::nullopt);
}

void GoalKepperGenelicAI_Com::Test_RandomRot() {
    // The range is centred on 180 degrees, up to a quarter turn to either side.
    GetTransform().SetLocalEulerAngles({0.f, GetEngine().Rand().Range(90.f, 270.f), 0.f});
}

void GoalKepperGenelicAI_Com::Test_RandomRotNAni() {
    Test_RandomRot();
    pf::Animator* animator = m_Animator.Get();
    if (!animator) return;
    if (GetEngine().Rand().Range(0, 2) == 0)
        animator->SetTrigger("punch_9R");
    else
        animator->Play("stand");
    Debug::Log("Test_RandomRotNAni");
}
