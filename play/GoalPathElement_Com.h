// One gate of a goal-target path: a trigger volume the ball must pass on its
// way into the goal. Put in play or taken out by its shape at every turn's
// layout; marks itself passed when the ball enters it, or when the shape's
// swept test finds the ball crossed it between two physics steps.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"

class GoalPathElement_Com : public pf::Component {
public:
    pf::Handle<pf::Renderer> ChildSpriteRenderer, ChildLineSpriteRenderer;
    bool m_ISParticleUse = true;
    float m_AniSec = 0.5f;
    pf::Color m_AniColor = pf::Color::White();
    float m_AniSizeMulti = 1.5f;
    pf::Vector3 m_AniSize{1.5f, 1.5f, 1.5f};
    pf::Color m_InitColor = pf::Color::White();
    pf::Vector3 m_InitSize{1.f, 1.f, 1.f};
    bool m_ISCollision = false;
    bool m_ISUse = false;
    bool m_ISInitSetting = false;
    pf::Handle<pf::Transform> m_LinkDefaultLineEffect, m_LinkHitLineEffect;

    void InitSetting();
    void SetResetPath();
    void SetUnUse();
    void OnTriggerBegin(pf::Collider& other) override;
    // The ball passed (trigger or swept test); a second pass changes nothing.
    void SetPassed();
    bool ISCollision() const { return m_ISCollision; }
    bool ISUse() const { return m_ISUse; }
    void Editor_SetGoalPath();
};
