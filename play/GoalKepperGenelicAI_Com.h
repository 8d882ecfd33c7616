// The goalkeeper of the play scene (static `share`). It stands facing the ball
// at every turn; when the kicked ball comes within reach it reads the aim
// marker, sorts the predicted crossing point into a height and a width band
// (GoalKeeperBands.h) and fires the matching dive or block, faster at higher
// levels. Its level also shows one of five level effects and grows its reach
// sphere. With the fire-shot skill it plays a second reaction. It is shown
// only in stages whose mission row asks for a keeper.
//
// The motions (GoalKeeperClips.h) move the body object that carries the box
// and reach colliders, so a dive really moves what the ball can hit.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Animator.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "play/Area.h"
#include "play/E_GoalDetermineHeightType.h"
#include "play/E_GoalDetermineWidthType.h"

#include <optional>
#include <string_view>
#include <vector>

class GoalKepperGenelicAI_Com : public pf::Component {
public:
    static inline pf::Handle<GoalKepperGenelicAI_Com> share;
    // Raised when the ball touches the keeper during a kick; nothing listens.
    static inline pf::Event<> EventBallHitGK;

    // --- scene links ---
    std::vector<pf::Handle<pf::SceneObject>> effect; // level effects; (level - 1) mod 5 shows
    pf::Handle<pf::Animator> m_Animator;             // found below the keeper when not linked
    pf::Handle<pf::Transform> m_Ball;                // the ball controller's transform when not linked
    pf::Handle<pf::Transform> m_BallTarget;          // the aim marker when not linked
    pf::Handle<pf::Renderer> GoalKepperMesh;
    pf::Handle<pf::Renderer> ShadowRenderer;
    pf::Handle<pf::Transform> GoalKepperTargetTrans; // the point the shadow follows
    std::vector<pf::Handle<pf::BoxCollider>> MemGoalKepperBoxCols;
    pf::Handle<pf::SphereCollider> MemGoalKepperSphereCol;
    pf::Handle<pf::BoxCollider> DefaultBoxCollier;

    // --- state and tunables ---
    bool _isTouchedTheBall = true;
    bool _isShootEnd = false;
    float AnimatorMinSpeed = 1.f;
    float AnimatorMaxSpeed = 1.5f;
    float ColliderMultiSize = 1.f; // not read
    float ColliderMinSize = 1.f;   // not read
    float ColliderMaxSize = 2.f;   // not read
    float SpColliderMinSize = 0.48f;
    float SpColliderMaxSize = 2.f;
    bool m_ISShoot = false;
    bool m_ISMoveEvent = true;
    bool m_ISAfterMoveEvent = true;
    float m_CurrentGoalKepperEventDistance = -12.f;
    float DetermineOffsetHeight = 0.3f;
    pf::Vector3 m_GoalDeterminePos;
    pf::Vector3 m_BallWorldPos;
    int curr_HeightType = static_cast<int>(E_GoalDetermineHeightType::Max);
    int curr_widthtype = static_cast<int>(E_GoalDetermineWidthType::Max);
    int m_CurrentLV = 0;
    float StandTimeScale = 1.f;
    float GoalKepperEventDisVal = 5.f;
    float GoalKepperMoveMinDistance = 0.f;
    float GoalKepperMoveMaxDistance = 0.f;
    float GoalKepperAfterMoveMinDistance = -5.f;
    float GoalKepperZMinPos = -10.5f;
    float GoalKepperZMaxPos = -20.2f;
    float GoalZOffsetDiv = 0.3f;
    float BlockMoveTimeScale = 2.f;

    // --- lifecycle ---
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStart() override;
    void OnFrame() override;
    void OnCollisionBegin(const pf::Collision& collision) override;

    // --- play events ---
    void eventShoot();
    void finishShoot(bool isGoal, Area area);

    // The turn stance: at (0, 0, -0.5) under the goal, turned to the ball, standing.
    void ResetPosNRotNAnimationGoalKepperAni();
    void SetGoalKepperLV(int level);
    void SetGoalKepperColsState(bool on);
    void SetGoalKepperColsSize(float size);
    void SetChangeMaterial(const pf::TexturePtr& texture);
    // Shown only outside the bonus game, when the hub allows it and the row asks for a keeper.
    void SetVisibleByMode();
    // From start to end at min(level / 15, 1).
    float GetGoalKeeperLVVal(float start, float end) const;
    // Draws a reaction depth from the ball's distance and the level; not called
    // by the match, whose depth stays at -12.
    void SetRandomEventDistance();
    void SetCenterBallFailAni(const pf::Vector3& point);
    void SetAnimationTimeScale(int) {}
    void UpdateAfterMoveEvent() {}

    // Developer tests without a caller.
    void Test_RandomRot();
    void Test_RandomRotNAni();
    void Test_ResetPosNRotNAnimationGoalKepperAni() { ResetPosNRotNAnimationGoalKepperAni(); }

    const pf::Vector3& DefaultBoxSize() const { return m_DefaultBoxSize; }

private:
    void UpdateShootMove();
    void UpdateFireAni();
    void checkMaterial();
    void UpdateShadowpos();
    void GetCalcBallDetermineType();
    void SetDetermineTypeAnimation();
    void SetFireShootAnimation();
    float LevelSpeed() const;
    void Animate(std::string_view trigger, const std::optional<float>& speed);
    bool FireShotArmed() const;
    void ShowShadow(bool on);

    pf::Vector3 m_DefaultBoxSize;
};
