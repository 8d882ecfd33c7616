// One goal-target path shape: authoring points that a curve runs through from
// the ball's side to the goal, and the gates along it. Laid out each turn to
// run from the current ball spot to the goal (stretched and turned), with its
// first gates put in play; it runs the swept test that catches a fast ball
// crossing a gate between two physics steps, and answers whether every gate
// in play was passed.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/LineRenderer.h"
#include "platform/tween/CurvePath.h"
#include "platform/tween/TweenHandle.h"

#include <vector>

class Editor_GoalPathElement_Com;
class GoalPathElement_Com;

class GoalPathDrawLine_Com : public pf::Component {
public:
    pf::Handle<pf::Transform> Editor_StartPos, Editor_EndPos;
    pf::Handle<pf::Transform> Editor_PathRootTransform;
    pf::Handle<pf::Transform> InGameUsePathRootTransform;
    std::vector<pf::Handle<Editor_GoalPathElement_Com>> GoalPathElementComList;
    std::vector<pf::Handle<GoalPathElement_Com>> InGameUsePathElementComList;
    pf::Handle<pf::SceneObject> EditorGizmo;
    pf::Handle<pf::LineRenderer> ChildLineRenderer;
    bool m_ISDrawLine = false;
    int LineDivCount = 20;
    bool ISLineAnimation = true;
    float ArrawDurationSec = 2.f;
    pf::CurvePath m_GoalPathSpline;
    std::vector<pf::Vector3> m_ChildWorldTransformPosList, m_ChildLineRenderPosList;
    int m_MissionTargetPathCount = 0;
    int m_CurrentUseGoalPathTargetCount = 0;
    float m_DivScaleSize = 1.f;
    pf::Vector2 m_OffsetAni{0.f, 0.f};
    bool m_ISInitSetting = false;
    int TargetMaxCount = 3;
    int m_RandomTargetCount = 0;

    void SetInitSettingPath(int count);
    bool ISAllCollision(int& count);
    void SetRandomGoalPathTarget(int count);
    // Stops the arrow scroll of the shape. A fresh layout starts a new one, so
    // the old one is killed rather than left paused for ever.
    void SetPauseTween();
    void SetDrawLineRenderer(bool on);
    void OnPhysicsStep() override;
    // Marks the gates in play that a ball of `radius` touched moving from `from` to `to`.
    void SweepGates(const pf::Vector3& from, const pf::Vector3& to, float radius);

    // Developer tools.
    void Editor_SetChildTransformList();
    void Editor_AdjustInGameGoalPath();
    void SetGoalPathDrawLine() {}
    void SetRandomTargetPos() {}

private:
    void BuildCurve();
    void StartArrowScroll();
    // The swept test over the ball's move from the last position seen to now.
    void SweepBall();
    pf::TweenHandle m_ArrowTween;
    pf::Vector3 m_LastBallPos;
    bool m_HasLastBallPos = false;
};
