#include "play/GoalKepperGenelicAI_Com.h"

#include "data/GoalKeeperDataManager.h"
#include "foundation/Debug.h"
#include "platform/core/SceneObject.h"
#include "platform/math/MathUtil.h"
#include "play/Shoot.h"
#include "play/csMission.h"
#include "play/csStatic.h"
#include "screens/PlayingPanel_Com.h"

#include <algorithm>
#include <cmath>

void GoalKepperGenelicAI_Com::OnStart() {
    if (!m_Animator) m_Animator = Object().GetInChildren<pf::Animator>(true);
    if (!m_Ball)
        if (Shoot* shoot = Shoot::share.Get())
            if (pf::RigidBody* ball = shoot->_ball.Get()) m_Ball = &ball->GetTransform();
}

void GoalKepperGenelicAI_Com::ResetPosNRotNAnimationGoalKepperAni() {
    _isTouchedTheBall = true;
    pf::Animator* animator = m_Animator.Get();
    if (!animator) {
        Debug::LogError("ResetPosNRot Animator Null : ");
        return;
    }
    pf::Transform& t = GetTransform();
    t.SetLocalPosition({0.f, 0.f, -0.5f});
    if (pf::Transform* ball = m_Ball.Get()) {
        const pf::Vector3 p = ball->Position();
        t.SetLocalEulerAngles({0.f, std::atan2(p.x, p.z) * pf::kRad2Deg, 0.f});
    }
    animator->Play("stand");
}

void GoalKepperGenelicAI_Com::SetGoalKepperLV(int level) {
    m_CurrentLV = level;
    for (std::size_t i = 0; i < effect.size(); ++i)
        if (pf::SceneObject* e = effect[i].Get())
            e->SetActive(level > 0 && static_cast<int>(i) == (level - 1) % 5);
    const float a = std::min(static_cast<float>(level) / 15.f, 1.f);
    if (pf::SphereCollider* reach = MemGoalKepperSphereCol.Get())
        reach->SetRadius(pf::Lerp(SpColliderMinSize, SpColliderMaxSize, a));
    StandTimeScale = pf::Lerp(1.f, 1.2f, a);
}

void GoalKepperGenelicAI_Com::SetGoalKepperColsState(bool on) {
    for (auto& col : MemGoalKepperBoxCols)
        if (pf::BoxCollider* c = col.Get()) c->SetEnabled(on);
    if (pf::SphereCollider* c = MemGoalKepperSphereCol.Get()) c->SetEnabled(on);
}

void GoalKepperGenelicAI_Com::SetChangeMaterial(const pf::TexturePtr& texture) {
    if (pf::Renderer* mesh = GoalKepperMesh.Get())
        if (pf::MaterialPtr m = mesh->SharedMaterial()) m->SetMainTexture(texture);
}

void GoalKepperGenelicAI_Com::SetVisibleByMode() {
    csStatic* hub = csStatic::instance.Get();
    csMission* mis = hub ? hub->mis.Get() : nullptr;
    const MissionRowValues* row = mis ? mis->curMission : nullptr;
    const int visible = row ? (*row)[eMisCSV::GoalKeeperVisible] : 0;
    if (!hub || hub->Mode == eMode::Bonus || !hub->m_IS_NewGoalKepperUse || visible <= 0) {
        Object().SetActive(false);
        return;
    }
    Object().SetActive(true);
    if (GoalKeeperDataManager* keepers = GoalKeeperDataManager::GetI()) {
        GoalKeeperInGameData& data = keepers->CurrentGoalKeeperInGameData();
        data.m_PrevLV = 0;
        data.m_PrevEXP = 0;
        data.CurrentLV = data.GoalKipperTableData().InitLV;
        data.TotalCurrentExp = 0;
        keepers->InitSettingGoalKeeperManager(visible - 1);
        keepers->GetRandomGoalKeeperData();
    }
    if (PlayingPanel_Com* panel = hub->PlayingPanel()) panel->UpdateAllGoalKeeperDatas(false);
}
