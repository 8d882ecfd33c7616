/*
 * Poses the shape for the current ball spot, builds its curve from world positions, puts gates in
 * play and then tracks the ball against them. SetInitSettingPath drives the layout, and its order
 * matters because the curve is only right once the new scale and turn are set. During a shot, the
 * physics step and ISAllCollision both feed SweepBall, which remembers the last ball position and
 * passes the move since then to SweepGates. The layout, the sweep and the final answer all share
 * m_CurrentUseGoalPathTargetCount, which covers gates from the front of the list.
 */
#include "play/GoalPathDrawLine_Com.h"

#include "foundation/Debug.h"
#include "platform/core/Engine.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/tween/TweenEngine.h"
#include "play/Editor_GoalPathElement_Com.h"
#include "play/GoalPathElement_Com.h"
#include "play/Shoot.h"
#include "play/paths/GateSweep.h"
#include "play/paths/PathLayout.h"

#include <algorithm>

namespace {

std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}

} // namespace

// A count of zero or less is logged and replaced by 1, so a layout still asks for one gate.
void GoalPathDrawLine_Com::SetInitSettingPath(int count) {
    m_MissionTargetPathCount = count;
    if (count <= 0) {
        Debug::LogErrorFormat("Path Count Minus : {0}", count);
        m_MissionTargetPathCount = 1;
    }
    if (!m_ISInitSetting) {
        m_ISInitSetting = true;
        if (pf::SceneObject* gizmo = EditorGizmo.Get()) gizmo->SetActive(false);
        // Read once, before this method first scales the shape. Reading it on a later layout could
        // pick up a start point already moved by the stretch, and the error would build up turn by
        // turn.
        if (pf::Transform* start = Editor_StartPos.Get()) m_DivScaleSize = start->Position().z;
    }
    const Shoot* ball = Shoot::share.Get();
    const pf::Vector3 p = ball ? ball->GetTransform().Position() : pf::Vector3::Zero();
    const goalpath::ShapePose pose = goalpath::StretchToBall(p, m_DivScaleSize);
    GetTransform().SetLocalScale(pose.localScale);
    GetTransform().SetLocalRotation(pf::Quaternion::Euler(0.f, pose.yawDegrees, 0.f));
    if (pf::Transform* root = Editor_PathRootTransform.Get()) root->Object().SetActive(false);
    BuildCurve();
    if (pf::LineRenderer* line = ChildLineRenderer.Get()) line->Object().SetActive(false);
    StartArrowScroll();
    SetRandomGoalPathTarget(m_MissionTargetPathCount);
    // The ball moves to a new spot between turns. Forgetting the old position keeps that jump from
    // being swept as a shot through the gates.
    m_HasLastBallPos = false;
}

void GoalPathDrawLine_Com::BuildCurve() {
    const pf::Transform* start = Editor_StartPos.Get();
    const pf::Transform* end = Editor_EndPos.Get();
    if (!start || !end) {
        Debug::LogError("GoalPathDrawLine_Com: no start or end point");
        return;
    }
    std::vector<pf::Vector3> points;
    // List order is curve order. The test uses each point's own active flag, so points still count
    // although SetInitSettingPath has just switched off their root.
    for (const auto& h : GoalPathElementComList)
        if (const Editor_GoalPathElement_Com* e = h.Get(); e && e->Object().ActiveSelf())
            points.push_back(e->GetTransform().Position());
    m_ChildWorldTransformPosList = goalpath::ControlPoints(start->Position(), points, end->Position());
    m_ChildLineRenderPosList.clear();
    m_ChildLineRenderPosList.push_back(start->Position());
    m_ChildLineRenderPosList.insert(m_ChildLineRenderPosList.end(), points.begin(), points.end());
    m_ChildLineRenderPosList.push_back(end->Position());
    m_GoalPathSpline = pf::CurvePath(pf::PathKind::CatmullRom, m_ChildWorldTransformPosList);
    if (pf::LineRenderer* line = ChildLineRenderer.Get()) {
        // The sampled points are world positions; in local space the shape's own scale and turn
        // would be applied to them again.
        line->SetUseWorldSpace(true);
        line->SetPositions(goalpath::LinePoints(m_GoalPathSpline, LineDivCount));
    }
}

void GoalPathDrawLine_Com::StartArrowScroll() {
    pf::LineRenderer* line = ChildLineRenderer.Get();
    if (!line || !ISLineAnimation) return;
    const pf::MaterialPtr m = line->SharedMaterial();
    if (m) m->SetMainTextureScale({2.f, 1.f});
    // Ends the earlier scroll first, or two tweens would write the same texture offset.
    SetPauseTween();
    // Each loop moves the offset from 0 to -1, a whole texture width, so a repeating texture
    // restarts without a jump. With the default 2 seconds, half a second in gives v = 0.25 and an
    // offset of -0.25. The tween is tied to this object, which is how SetPauseTween finds it.
    m_ArrowTween = GetEngine()
                       .Module<pf::TweenEngine>()
                       .Value<float>(
                           0.f, 1.f, ArrawDurationSec,
                           [this, m](const float& v) {
                               m_OffsetAni.x = -v;
                               if (m) m->SetMainTextureOffset(m_OffsetAni);
                           },
                           pf::TweenTarget::Of(Object()))
                       .SetEase(pf::Ease::Linear)
                       .SetLoops(-1, pf::LoopMode::Restart);
}

void GoalPathDrawLine_Com::SetPauseTween() {
    m_ArrowTween.Reset();
    GetEngine().Module<pf::TweenEngine>().Kill(&Object());
}

// Gates are taken in list order: if GatesInPlay gives 2 for a list of five, gates 0 and 1 are
// reset and gates 2 to 4 are taken out.
void GoalPathDrawLine_Com::SetRandomGoalPathTarget(int count) {
    const int available = static_cast<int>(InGameUsePathElementComList.size());
    m_CurrentUseGoalPathTargetCount = std::max(0, goalpath::GatesInPlay(count, available));
    for (int k = 0; k < available; ++k) {
        GoalPathElement_Com* gate = InGameUsePathElementComList[At(k)].Get();
        if (!gate) continue;
        if (k < m_CurrentUseGoalPathTargetCount)
            gate->SetResetPath();
        else
            gate->SetUnUse();
    }
}

bool GoalPathDrawLine_Com::ISAllCollision(int& count) {
    // Catches up with the ball's move since the last physics step, so a gate crossed just now is
    // counted.
    SweepBall();
    count = 0;
    for (int k = 0;
         k < m_CurrentUseGoalPathTargetCount && k < static_cast<int>(InGameUsePathElementComList.size()); ++k)
        if (const GoalPathElement_Com* gate = InGameUsePathElementComList[At(k)].Get();
            gate && gate->m_ISCollision)
            ++count;
    // With no gates in play this is 0 == 0, so the answer is true.
    return count == m_CurrentUseGoalPathTargetCount;
}

void GoalPathDrawLine_Com::OnPhysicsStep() {
    SweepBall();
}

void GoalPathDrawLine_Com::SweepBall() {
    const Shoot* shoot = Shoot::share.Get();
    const pf::RigidBody* body = shoot ? shoot->_ball.Get() : nullptr;
    // Outside a shot the stored position is dropped, so the first call of the next shot only
    // records a start and sweeps nothing.
    if (!shoot || !body || !shoot->IsShoot()) {
        m_HasLastBallPos = false;
        return;
    }
    const pf::SphereCollider* collider = body->Object().Get<pf::SphereCollider>();
    const pf::ColliderShape shape = collider ? collider->WorldShape() : pf::ColliderShape{};
    const pf::Vector3 now = collider ? shape.center : body->GetTransform().Position();
    // The ball may not have moved when ISAllCollision calls in after a physics step; an unchanged
    // position leaves nothing to sweep.
    if (m_HasLastBallPos && now != m_LastBallPos) SweepGates(m_LastBallPos, now, shape.radius);
    m_LastBallPos = now;
    m_HasLastBallPos = true;
}

void GoalPathDrawLine_Com::SweepGates(const pf::Vector3& from, const pf::Vector3& to, float radius) {
    const int n =
        std::min(m_CurrentUseGoalPathTargetCount, static_cast<int>(InGameUsePathElementComList.size()));
    for (int k = 0; k < n; ++k) {
        GoalPathElement_Com* gate = InGameUsePathElementComList[At(k)].Get();
        // A gate already passed is skipped, and so is one hidden through a parent, even if its own
        // active flag is set.
        if (!gate || !gate->m_ISUse || gate->m_ISCollision || !gate->Object().ActiveInHierarchy()) continue;
        const pf::BoxCollider* box = gate->Object().Get<pf::BoxCollider>();
        if (box && goalpath::BallSweepTouches(*box, from, to, radius)) gate->SetPassed();
    }
}

void GoalPathDrawLine_Com::SetDrawLineRenderer(bool on) {
    if (pf::LineRenderer* line = ChildLineRenderer.Get()) line->Object().SetActive(on);
}

void GoalPathDrawLine_Com::Editor_SetChildTransformList() {
    BuildCurve();
    SetDrawLineRenderer(m_ISDrawLine);
}

void GoalPathDrawLine_Com::Editor_AdjustInGameGoalPath() {
    // Both lists are rebuilt from direct children only, in child order. That order fixes the run
    // of the curve and which gates come into play first.
    GoalPathElementComList.clear();
    InGameUsePathElementComList.clear();
    if (const pf::Transform* root = Editor_PathRootTransform.Get())
        for (const pf::Transform* child : root->Children())
            if (Editor_GoalPathElement_Com* e = child->Object().Get<Editor_GoalPathElement_Com>())
                GoalPathElementComList.emplace_back(e);
    if (const pf::Transform* root = InGameUsePathRootTransform.Get())
        for (const pf::Transform* child : root->Children())
            if (GoalPathElement_Com* g = child->Object().Get<GoalPathElement_Com>())
                InGameUsePathElementComList.emplace_back(g);
}
