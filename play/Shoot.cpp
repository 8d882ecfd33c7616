// The ball controller's lifecycle, turn preparation and collisions.
#include "play/Shoot.h"

#include "foundation/Debug.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/Collision.h"
#include "platform/render/Display.h"
#include "play/GoalDetermine.h"
#include "play/GoalKepperGenelicAI_Com.h"
#include "play/Wall.h"
#include "play/csMission.h"
#include "play/csStatic.h"
#include "play/csTargetBonus.h"
#include "play/csTargetShoot.h"
#include "play/csTargetShoot_Bonus.h"
#include "presentation/CameraManager.h"
#include "presentation/CameraProduceMotion.h"
#include "presentation/CameraShakeManager.h"
#include "presentation/SlowMotion.h"
#include "screens/PlayingPanel_Com.h"

#include <cmath>

void Shoot::OnWake() {
    share = this;
    _isShooting = false;
    if (pf::RigidBody* ball = _ball.Get()) {
        // ToParent and FromParent use this parent's rotation; without one they return the vector
        // unchanged.
        ballParent = ball->GetTransform().Parent();
        // Falls back to the ball itself. reset(x, z) checks for this case before moving the touch
        // point.
        if (!TouchBegin) TouchBegin = &ball->GetTransform();
    }
}

void Shoot::OnStart() {
    pf::FrameClock& clock = GetEngine().Clock();
    clock.SetMaximumDeltaTime(0.2f);
    // A step of 0.008 seconds is 125 physics steps a second, so the longest frame allowed above,
    // 0.2 seconds, spans 25 of them.
    clock.SetFixedDeltaTime(0.008f);
    const pf::Display& display = GetEngine().Module<pf::Display>();
    m_IsPortrait = display.IsPortrait();
    UpdateCalculateFactors();
    GoalDetermine::EventFinishShoot += GoalEvent::Bind(this, &Shoot::goalEvent);
}

void Shoot::OnDestroyed() {
    // Must name the same object and method as the binding in OnStart, or the event would keep a
    // binding to a destroyed ball.
    GoalDetermine::EventFinishShoot -= GoalEvent::Bind(this, &Shoot::goalEvent);
}

// Dividing by the screen size makes a drag count by the share of the screen it covers. A 100 pixel
// drag on a height of 1000 and a 200 pixel drag on 2000 both come to 0.1 times the constant and
// the sensitivity.
void Shoot::UpdateCalculateFactors() {
    const pf::Display& display = GetEngine().Module<pf::Display>();
    const float h = static_cast<float>(display.Height());
    const float w = static_cast<float>(display.Width());
    const float s = BallControlSenceVal;
    m_ScreenHeight = h;
    minDistance = h * BallDragMinScreenDistance;
    factorUp = factorUpConstant / h * s;
    factorDown = factorDownConstant / h * s;
    factorLeftRight = s * (factorLeftRightConstant / w);
}

void Shoot::OnLateFrame() {
    const pf::Display& display = GetEngine().Module<pf::Display>();
    // UpdateCalculateFactors stores the height it used, so the work below runs once per change of
    // height and not on each frame.
    if (static_cast<float>(display.Height()) == m_ScreenHeight) return;
    m_IsPortrait = display.IsPortrait();
    UpdateCalculateFactors();
    if (CameraManager* cameras = CameraManager::share.Get()) cameras->reset();
}

void Shoot::OnFrame() {
    UpdateShoot();
}

// Both arguments are ignored: the shot ends the same way whatever its result.
void Shoot::goalEvent(bool, Area) {
    _isShooting = false;
    _canControlBall = false;
}

void Shoot::enableEffect() {
    if (pf::TrailRenderer* trail = _effect.Get()) trail->SetTime(m_BallTrailSec);
}

void Shoot::disableTouch() {
    // Queued even with no delay, so touch stays enabled until the queue runs.
    GetEngine().Invokes().Invoke(this, 0.f, [this] { _enableTouch = false; });
}

pf::Vector3 Shoot::BallPosition() const {
    const pf::RigidBody* ball = _ball.Get();
    return ball ? ball->GetTransform().Position() : pf::Vector3::Zero();
}

pf::Vector3 Shoot::ToParent(const pf::Vector3& v) const {
    const pf::Transform* parent = ballParent.Get();
    return parent ? parent->InverseTransformDirection(v) : v;
}

pf::Vector3 Shoot::FromParent(const pf::Vector3& v) const {
    const pf::Transform* parent = ballParent.Get();
    return parent ? parent->TransformDirection(v) : v;
}

void Shoot::Trace(const char* what, bool value) const {
    if (logOn) Debug::Log(what, value ? "true" : "false");
}

// ---------------------------------------------------------------- turns

void Shoot::StartRest() {
    CameraManager* cameras = CameraManager::share.Get();
    if (!_mainCam && cameras) _mainCam = cameras->_cameraMainComponent;
    _hit = TouchRay(GetEngine().Module<pf::Input>().MousePosition());
    EventChangeBallLimit.Invoke(_ballControlLimit);
    reset();
    if (cameras) cameras->reset();
    if (GoalKepperGenelicAI_Com* keeper = GoalKepperGenelicAI_Com::share.Get())
        keeper->ResetPosNRotNAnimationGoalKepperAni();
}

// Chooses the ball spot, hands it to reset(x, z), and then resets what depends on the placed ball.
void Shoot::reset() {
    csStatic* hub = csStatic::instance.Get();
    csMission* mis = hub ? hub->mis.Get() : nullptr;
    const MissionRowValues* row = mis ? mis->curMission : nullptr;
    pf::Random& random = GetEngine().Rand();
    // Kept as the spot for Bonus mode. A multimode mission row is tested first and wins over
    // Bonus; otherwise the mission's own area is used, and the general ranges when it has none.
    float x = 0.f, z = -15.f;
    if (row && (*row)[eMisCSV::ModeGame] == static_cast<int>(eModeInMission::multimode)) {
        x = -random.Range(_distanceMinX, _distanceMaxX);
        z = -random.Range(_distanceMinZ, _distanceMaxZ);
    } else if (!hub || hub->Mode != eMode::Bonus) {
        if (mis && mis->curBallPosition) {
            // The order is min x, max x, min distance, max distance. Both results are negated: a
            // distance of 20 becomes z = -20, and an x range of -5 to 15 gives x from -15 to 5.
            const std::array<float, 4>& area = *mis->curBallPosition;
            x = -random.Range(area[0], area[1]);
            z = -random.Range(area[2], area[3]);
        } else {
            x = -random.Range(_distanceMinX, _distanceMaxX);
            z = -random.Range(_distanceMinZ, _distanceMaxZ);
        }
    }
    // Must come before the wall code below, which reads the ball's new position and a visibility
    // that this call may have changed.
    reset(x, z);

    if (SlowMotion* slow = SlowMotion::share.Get())
        slow->reset();
    else
        GetEngine().Clock().SetTimeScale(1.f);
    if (CameraProduceMotion* cut = CameraProduceMotion::GetI()) cut->reset();
    targeting = false;
    if (GoalDetermine* judge = GoalDetermine::share.Get()) judge->reset();
    Wall* wall = Wall::share.Get();
    if (wall && wall->IsWall()) wall->setWall(BallPosition());
    if (CameraManager* cameras = CameraManager::share.Get()) cameras->reset();
    if (GoalKepperGenelicAI_Com* keeper = GoalKepperGenelicAI_Com::share.Get())
        keeper->ResetPosNRotNAnimationGoalKepperAni();
    if (wall) wall->ResetEffecets();
}

void Shoot::reset(float x, float z) {
    Debug::Log("X ::::::", x);
    Debug::Log("Z ::::::", z);
    if (CameraShakeManager* shake = CameraShakeManager::GetI()) shake->StopCameraShakeTween();
    // A trail time of zero keeps the jump to the new spot from drawing a streak; enableEffect
    // restores the length 0.1 seconds later.
    if (pf::TrailRenderer* trail = _effect.Get()) trail->SetTime(0.f);
    Invoke(0.1f, [this] { enableEffect(); });

    _ballPostitionX = x;
    EventChangeBallX.Invoke(x);
    _ballPostitionZ = z;
    EventChangeBallZ.Invoke(z);
    _isShoot = false;
    resetNoitce = false;
    isFirstClick = false;
    _isShooting = true;
    _canControlBall = true;
    m_BallDampingOver = false;

    pf::RigidBody* ball = _ball.Get();
    if (ball) {
        // Clears leftover motion, which would otherwise carry the ball off its new spot.
        ball->SetVelocity(pf::Vector3::Zero());
        ball->SetAngularVelocity(pf::Vector3::Zero());
        ball->GetTransform().SetLocalRotation(pf::Quaternion::Identity());
    }
    if (pf::Transform* parent = ballParent.Get()) {
        const pf::Vector3 n = pf::Normalized({-x, 0.f, -z});
        // Turns the parent to face the origin from the ball spot. From x = 0, z = -15 the
        // direction is (0, 0, 1), atan2 gives 90 degrees and the yaw is 0; from x = -10, z = -10
        // atan2 gives 45 degrees and the yaw is 45.
        parent->SetLocalEulerAngles({0.f, std::atan2(n.z, n.x) * -57.29578f + 90.f, 0.f});
    }
    if (ball) {
        // Set in world space after the parent has turned, since turning it would swing a child
        // ball away from its spot.
        ball->GetTransform().SetPosition({x, kSpotHeight, z});
        if (pf::Transform* touch = TouchBegin.Get(); touch && touch != &ball->GetTransform())
            touch->SetPosition(ball->GetTransform().Position());
    }
    if (pf::Transform* marker = _ballTarget.Get()) {
        pf::Vector3 p = marker->Position();
        p.x = 0.f;
        marker->SetPosition(p);
    }
    csStatic* hub = csStatic::instance.Get();
    if (csTargetBonus* board = hub ? hub->Bonus.Get() : nullptr) board->showBall();

    float depth = std::fabs(BallPosition().z);
    // Depth is taken along the parent's facing, so a spot off to the side counts its slanted
    // distance. With the parent at the origin, x = -10, z = -10 gives about 14.1 rather than 10.
    if (const pf::Transform* parent = ballParent.Get())
        depth = std::fabs(parent->InverseTransformPoint(BallPosition()).z);
    // Farther spots get a faster ball: _distanceMinZ maps to _speedMin, _distanceMaxZ to
    // _speedMax, and halfway between gives their average.
    _zVelocity = pf::Lerp(_speedMin, _speedMax, (depth - _distanceMinZ) / (_distanceMaxZ - _distanceMinZ));
    EventChangeSpeedZ.Invoke(_zVelocity);
    // Raised once position and speed are set, but before the ring, the icon and the wall are
    // chosen for the turn.
    EventDidPrepareNewTurn.Invoke();

    csTargetShoot* ring = hub ? hub->TargetShoot.Get() : nullptr;
    csTargetShoot_Bonus* icon = hub ? hub->TargetShootBonus.Get() : nullptr;
    // A ring still in use from the last turn is ended before a new one may be shown.
    if (ring && ring->ISTargetShootUse()) {
        Debug::Log("멈춤 테스트");
        ring->EndTarget();
    }
    if (hub && hub->Mode == eMode::Bonus) {
        if (ring) ring->Object().SetActive(false);
        if (icon) icon->Object().SetActive(false);
        if (Wall* wall = Wall::share.Get()) wall->IsWall(false);
    } else {
        if (ring) ring->SetTargetShootRandomVisible();
        if (icon) icon->SetTargetShootBonusRandomVisible();
        if (hub) hub->SetRandomWallVisible();
    }
    // Needs the ball in its final place, as it becomes the zero point for the distance travelled.
    ResetBallDistDatas();
    if (PlayingPanel_Com* panel = hub ? hub->PlayingPanel() : nullptr) panel->UpdateDistlabel(0.f);
}

void Shoot::ResetBallDistDatas() {
    m_BallStartPos = BallPosition();
    m_PrevBallPos = m_BallStartPos;
    const GoalDetermine* judge = GoalDetermine::share.Get();
    // Stays 0 when there is no goal judge to measure to.
    m_BallStartDistance = judge ? pf::Distance(m_BallStartPos, judge->GetWorldDeterminePos()) : 0.f;
    m_BallMoveDistance = 0.f;
}

void Shoot::UpdateBallMoveDistance() {
    const pf::Vector3 p = BallPosition();
    // Adds up the path flown, not the straight line from the start: 3 forward and then 4 sideways
    // counts as 7, though the ball is only 5 away.
    m_BallMoveDistance += pf::Distance(p, m_PrevBallPos);
    m_PrevBallPos = p;
}

// ---------------------------------------------------------------- physics

void Shoot::OnPhysicsStep() {
    pf::RigidBody* ball = _ball.Get();
    if (!ball) return;
    // Stored on each physics step, so it can be read later without asking the body.
    m_BallVelocity = ball->Velocity();
    if (pf::Transform* shadow = _ballShadow.Get()) {
        const pf::Vector3 p = ball->GetTransform().Position();
        // The shadow follows the ball across the ground but keeps a fixed height, however high the
        // ball flies.
        shadow->SetPosition({p.x, kShadowHeight, p.z});
    }
}

void Shoot::OnCollisionBegin(const pf::Collision& collision) {
    // Listeners of EventOnCollisionEnter are not told of a collision without an object, while one
    // with an empty tag still reaches them.
    if (!collision.object) {
        Debug::Log("Shoot GameData Collision Null :  ");
        return;
    }
    const std::string& tag = collision.object->Tag();
    if (tag.empty()) {
        Debug::Log("Shoot Collision Tag Null 55 : ");
    } else if (tag == "Player" || tag == "Obstacle" || tag == "Net" || tag == "Wall") {
        _isShooting = false;
        // The net slows the ball to a third, from 12 to 4 for example, and keeps its direction.
        if (tag == "Net")
            if (pf::RigidBody* ball = _ball.Get()) ball->SetVelocity(ball->Velocity() / 3.f);
    }
    EventOnCollisionEnter.Invoke(collision);
}
