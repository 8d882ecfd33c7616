// An authoring point of a goal-target path shape: the curve runs through the
// active ones in order. Hidden in play; in the scene editor it reacts to the
// ball like a gate, without effects.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"

class Editor_GoalPathElement_Com : public pf::Component {
public:
    pf::Handle<pf::Renderer> ChildSpriteRenderer;
    float m_AniSec = 0.3f;
    pf::Color m_AniColor = pf::Color::White();
    pf::Vector3 m_AniSize{1.5f, 1.5f, 1.5f};
    float m_AniSizeMulti = 1.5f;
    pf::Color m_InitColor = pf::Color::White();
    pf::Vector3 m_InitSize{1.f, 1.f, 1.f};
    bool m_ISCollision = false;
    bool m_ISInitSetting = false;
    bool m_ISUse = false;

    void InitSetting();
    void SetResetPath();
    void SetUnUse();
    void OnTriggerBegin(pf::Collider& other) override;
    void Editor_SetGoalPath();
};
