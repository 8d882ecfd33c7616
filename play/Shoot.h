// The ball controller: reads the finger, turns an upward swipe into a kick by
// setting the ball's velocity, lets the player bend the ball while the finger
// keeps moving until the ball passes a depth limit, adds extra gravity in
// flight, steers the big-ball skill, reacts to collisions, and prepares every
// turn. It owns the play events that tell the match a shot started, the ball
// hit something and a new turn is ready. The scene's controller is a ShootAI,
// which sits on the ball and adds the turn decision.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/TrailRenderer.h"
#include "play/Area.h"

#include <array>
#include <optional>

namespace pf {
struct Collision;
}

class Shoot : public pf::Component {
public:
    static inline pf::Handle<Shoot> share;
    static inline pf::Event<> EventShoot;
    static inline pf::Event<const pf::Collision&> EventOnCollisionEnter;
    static inline pf::Event<> EventDidPrepareNewTurn;
    static inline pf::Event<float> EventChangeBallX;
    static inline pf::Event<float> EventChangeBallZ;
    static inline pf::Event<float> EventChangeSpeedZ;
    static inline pf::Event<float> EventChangeBallLimit;

    static constexpr float kRayLength = 100.f;
    static constexpr float kSpotHeight = 0.16f;
    static constexpr float kShadowHeight = 0.015f;

    // --- scene settings and tunables ---
    bool logOn = false;
    float _ballControlLimit = 6.f;
    pf::Handle<pf::RigidBody> _ball;
    pf::Handle<pf::Transform> _ballTarget;
    pf::Handle<pf::Transform> _ballShadow;
    pf::Handle<pf::TrailRenderer> _effect;
    pf::Handle<pf::Transform> TouchBegin;
    std::array<pf::Handle<pf::Transform>, 5> BigBallTargetList{};
    pf::Handle<pf::Camera> _mainCam;
    bool _enableTouch = true;
    bool _isInTutorial = false;
    float minDistance = 100.f;
    float factorUp = 0.012f;
    float factorDown = 0.003f;
    float factorLeftRight = 0.025f;
    float factorLeftRightMultiply = 0.8f;
    float factorUpConstant = 16.32f;
    float factorDownConstant = 5.76f;
    float factorLeftRightConstant = 15.04f;
    float BallDragMinScreenDistance = 0.2f;
    float BallControlSenceVal = 1.f;
    float BallShootRangeMinVal = 45.f;
    float BallShootRangeMaxVal = 135.f;
    float BallSpeed = 25.f;
    float _zVelocity = 24.f;
    float _speedMin = 18.f;
    float _speedMax = 30.f;
    float _distanceMinZ = 18.f;
    float _distanceMaxZ = 25.f;
    float _distanceMinX = -15.f;
    float _distanceMaxX = 15.f;
    float FactorDistanceMinVal = 0.5f;
    float FactorDistanceControlVal = 1.f;
    float m_BallTrailSec = 0.5f;
    pf::Vector3 GrivateVal2{0.f, -9.81f, 0.f};
    pf::Vector3 GrivateVal{0.f, -9.81f, 0.f};
    bool ISNewControl = true;
    float RotMultiVal = 1.f;

    // --- state of the turn ---
    bool _isShooting = false;
    bool _isShoot = false;
    bool _canControlBall = false;
    bool isFirstClick = false;
    bool resetNoitce = false;
    pf::Vector2 beginPos, _prePos, _curPos;
    std::optional<pf::RaycastHit> _hit;
    float FactorMoveDivVal = 0.f;
    float m_UseBallControlLimit = 0.f;
    float m_FactorNBallAddMultiVal = 1.f;
    float _ballPostitionX = 0.f;
    float _ballPostitionZ = -22.f;
    bool targeting = false;
    pf::Vector3 MemTargetPos;
    bool m_BallDampingOver = false;
    pf::Handle<pf::Transform> ballParent;
    // Turn statistics.
    pf::Vector3 m_BallStartPos;
    float m_BallStartDistance = 0.f;
    float m_BallMoveDistance = 0.f;
    pf::Vector3 m_BallVelocity;

    bool IsShoot() const { return _isShoot; }
    float BallPositionX() const { return _ballPostitionX; }
    void BallPositionX(float x) { _ballPostitionX = x; }
    float BallPositionZ() const { return _ballPostitionZ; }
    void BallPositionZ(float z) { _ballPostitionZ = z; }

    // --- lifecycle ---
    void OnWake() override;
    void OnStart() override;
    void OnDestroyed() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnPhysicsStep() override;
    void OnCollisionBegin(const pf::Collision& collision) override;

    // --- turns ---
    void StartRest();
    // Prepares the next turn.
    virtual void reset();
    // Places the ball for a turn.
    virtual void reset(float x, float z);
    virtual void goalEvent(bool isGoal, Area area);
    void enableEffect();
    void enableTouch() { _enableTouch = true; }
    void disableTouch();
    void calculateFactors() { UpdateCalculateFactors(); }
    void UpdateCalculateFactors();

    // --- swipe ---
    void mouseBegin(pf::Vector2 p);
    void mouseMove(pf::Vector2 p);
    void mouseEnd();

protected:
    // The kick controller's own per-frame step (touch, kick, bend, flight).
    void UpdateShoot();

private:
    void ReadInput();
    std::optional<pf::RaycastHit> TouchRay(pf::Vector2 p) const;
    void Kick(const pf::RaycastHit& hit, pf::Vector2 d);
    void Bend();
    void ApplyExtraGravity();
    void UpdateBallDistanceDampping();
    void UpdateBallMoveDistance();
    void ResetBallDistDatas();
    void UseBigBall();
    void moveBall(const pf::Vector3& target);
    pf::Vector3 BallPosition() const;
    pf::Vector3 ToParent(const pf::Vector3& v) const;
    pf::Vector3 FromParent(const pf::Vector3& v) const;
    void Trace(const char* what, bool value) const;

    float m_ScreenHeight = 0.f;
    bool m_IsPortrait = true;
    pf::Vector3 m_PrevBallPos;
};
