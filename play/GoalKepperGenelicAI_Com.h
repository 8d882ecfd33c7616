// The goalkeeper of the play scene (static `share`): stands facing the ball at
// every turn, is shown only in stages that ask for a keeper, grows its reach
// with its level and takes the kit texture.
//
// Incomplete: the dives and blocks read from the aim marker, the fire-shot
// reaction, the shadow and the touched-the-ball event come with the
// goalkeeper feature; until then the keeper stands still in its stance.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Animator.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

#include <vector>

class GoalKepperGenelicAI_Com : public pf::Component {
public:
    static inline pf::Handle<GoalKepperGenelicAI_Com> share;

    std::vector<pf::Handle<pf::SceneObject>> effect; // level effects; (level - 1) mod 5 shows
    pf::Handle<pf::Animator> m_Animator;
    pf::Handle<pf::Transform> m_Ball;
    pf::Handle<pf::Renderer> GoalKepperMesh;
    bool _isTouchedTheBall = true;
    std::vector<pf::Handle<pf::BoxCollider>> MemGoalKepperBoxCols;
    pf::Handle<pf::SphereCollider> MemGoalKepperSphereCol;
    float SpColliderMinSize = 0.48f;
    float SpColliderMaxSize = 2.f;
    int m_CurrentLV = 0;
    float StandTimeScale = 1.f;

    void OnWake() override { share = this; }
    void OnStart() override;

    // The turn stance: at (0, 0, -0.5) under the goal, turned to the ball, standing.
    void ResetPosNRotNAnimationGoalKepperAni();
    void SetGoalKepperLV(int level);
    void SetGoalKepperColsState(bool on);
    void SetChangeMaterial(const pf::TexturePtr& texture);
    // Shown only outside the bonus game, when the hub allows it and the row asks for a keeper.
    void SetVisibleByMode();
};
