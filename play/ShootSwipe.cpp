// The ball controller's per-frame step: the finger, the kick, the bend, extra
// gravity, the camera damping of the flight and the big-ball steering.
#include "play/Shoot.h"

#include "data/PlayerDataManager.h"
#include "foundation/Debug.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/PhysicsWorld.h"
#include "play/E_PostNWallSideType.h"
#include "play/csMission.h"
#include "play/csStatic.h"
#include "presentation/CameraManager.h"
#include "screens/PlayingPanel_Com.h"
#include "screens/cs321Ok.h"
#include "services/sound/NewSoundManager.h"
#include "ui/csUIControl.h"

#include <algorithm>
#include <cmath>

namespace {

PlayingPanel_Com* Panel() {
    csStatic* hub = csStatic::instance.Get();
    return hub ? hub->PlayingPanel() : nullptr;
}

// No kick while the start signal runs or while the screen flow holds shooting back.
bool ShootingAllowed() {
    csStatic* hub = csStatic::instance.Get();
    csUIControl* ui = hub ? hub->ui.Get() : nullptr;
    if (!ui || !ui->m_ISShootEnable) return false;
    // The cast yields null for a missing or different object, so only a cs321Ok that is still
    // running blocks the kick.
    const auto* signal = dynamic_cast<const cs321Ok*>(ui->cs321.Get());
    return !(signal && signal->ing);
}

} // namespace

// Input comes first, so a ball kicked in this frame already gets its flight steps in the same
// frame. Disabled touch or a tutorial skips only the finger; a ball already in flight keeps being
// updated.
void Shoot::UpdateShoot() {
    if (!ShootingAllowed() || !_isShooting) return;
    if (_enableTouch && !_isInTutorial) ReadInput();
    if (!_isShoot || !ISNewControl) return;
    PlayingPanel_Com* panel = Panel();
    // Big-ball steering replaces extra gravity, camera damping and distance tracking for the
    // frame.
    if (panel && panel->m_IsBigBall) {
        UseBigBall();
        return;
    }
    ApplyExtraGravity();
    UpdateBallDistanceDampping();
    UpdateBallMoveDistance();
}

void Shoot::ReadInput() {
    const pf::Input& input = GetEngine().Module<pf::Input>();
    if (input.TouchCount() == 0) {
        // The mouse has no begin branch: the first mouseMove() of a press sees isFirstClick false
        // and starts the gesture itself. With touches, only the first finger is followed.
        if (input.MouseButton(0))
            mouseMove(input.MousePosition());
        else if (input.MouseButtonUp(0))
            mouseEnd();
        return;
    }
    const pf::Touch* touch = input.GetTouch(0);
    switch (touch->phase) {
    case pf::TouchPhase::Began:
        mouseBegin(touch->position);
        break;
    case pf::TouchPhase::Moved:
        mouseMove(touch->position);
        break;
    case pf::TouchPhase::Ended:
        mouseEnd();
        break;
    default:
        break;
    }
}

// An empty result means either no camera or nothing hit within kRayLength, and callers treat both
// alike.
std::optional<pf::RaycastHit> Shoot::TouchRay(pf::Vector2 p) const {
    const pf::Camera* camera = _mainCam.Get();
    if (!camera) return std::nullopt;
    const pf::PhysicsWorld& world = GetEngine().Module<pf::PhysicsWorld>();
    return world.Raycast(camera->ScreenPointToRay(p), kRayLength);
}

void Shoot::mouseBegin(pf::Vector2 p) {
    beginPos = _prePos = _curPos = p;
    // Set before the early returns, so the gesture counts as begun even when the ray misses.
    // TouchBegin then keeps its former position, and Kick() measures its direction from there.
    isFirstClick = true;
    pf::Transform* touch = TouchBegin.Get();
    if (!touch) return;
    _hit = TouchRay(p);
    if (!_hit) return;
    touch->SetPosition(_hit->point);
    if (!resetNoitce) {
        resetNoitce = true;
        if (PlayingPanel_Com* panel = Panel()) panel->ResetNotice();
    }
}

void Shoot::mouseEnd() {
    // Lifting the finger after the kick ends bending for this flight. Lifting it before the kick
    // leaves control untouched, so a swipe that was too short can be repeated.
    if (_isShoot) _canControlBall = false;
    isFirstClick = false;
}

void Shoot::mouseMove(pf::Vector2 p) {
    if (!isFirstClick) {
        mouseBegin(p);
        return;
    }
    // A resting finger adds nothing; without this return Bend() would run on a zero movement.
    if (p == _curPos) return;
    _prePos = _curPos;
    _curPos = p;
    // Measured from the start of the gesture, not from the last sample, so a slow swipe adds up
    // until it is long enough.
    const pf::Vector2 d = p - beginPos;
    Trace("isshoot", _isShoot);
    if (!_isShoot) {
        const pf::Vector2 n = pf::Normalized(d);
        const float angle = std::atan2(n.y, n.x) * 57.29578f;
        const bool longEnough = pf::Magnitude(d) >= minDistance;
        Trace("x>minDistance", longEnough);
        // With the default limits, a swipe of (50, 100) has length 111.8 and angle 63.4 degrees
        // and passes, while (150, 100) at 33.7 degrees is too flat. If the ray then misses,
        // _isShoot stays false and the next movement tries again.
        if (d.y > 0.f && longEnough && angle >= BallShootRangeMinVal && angle <= BallShootRangeMaxVal) {
            _hit = TouchRay(_curPos);
            if (_hit) Kick(*_hit, d);
        }
        return;
    }
    Trace("_canControlBall", _canControlBall);
    if (_canControlBall) Bend();
}

void Shoot::Kick(const pf::RaycastHit& hit, pf::Vector2 d) {
    // Set before anything else so that a turn kicks once and later movements go to Bend().
    // EventShoot listeners run before the ball has its new velocity.
    _isShoot = true;
    if (NewSoundManager* sound = NewSoundManager::share.Get()) sound->ShotSoundSFX(SOUND_NAME::Shoot);
    if (csStatic* hub = csStatic::instance.Get()) hub->AddShoted();
    EventShoot.Invoke();

    pf::RigidBody* ball = _ball.Get();
    pf::Transform* frame = TouchBegin.Get();
    if (!ball || !frame) return;
    // The hit point is flattened to world height 0 and taken into TouchBegin's local frame, so the
    // direction runs from where the finger began to where it is now.
    const pf::Vector3 u = pf::Normalized(frame->InverseTransformPoint({hit.point.x, 0.f, hit.point.z}));
    const float a = std::atan2(u.z, u.x);
    // Forward speed is fixed and only the sideways part follows the swipe: the tangent of 90
    // degrees minus a equals u.x / u.z. For a local direction of (1, 0, 2), a is 63.4 degrees, the
    // tangent is 0.5 and vx is 24 * 0.5 = 12.
    const float vx = _zVelocity * std::tan((90.f - a * 57.29578f) * 0.017453292f);
    // Lift comes from the screen distance: 500 pixels upward at 0.012 give 6.
    const float vy = d.y * factorUp;
    ball->SetVelocity(frame->TransformDirection({vx, vy, _zVelocity}));
    ball->SetMaxAngularVelocity(9999.f);

    PlayerDataManager* data = PlayerDataManager::GetI();
    m_UseBallControlLimit =
        _ballControlLimit + (data ? data->GetCurrentMemberTableData().BallControlLastZDepth : 0.f);
    // Scales the remaining way to the control limit to 1 at the kick and 0 at the limit. From z =
    // -22 with a limit of 6 this is 1 / -16; at z = -14 Bend() gets -8 / -16 = 0.5. A ball kicked
    // exactly at the limit would divide by zero.
    FactorMoveDivVal = 1.f / (BallPosition().z + m_UseBallControlLimit);
    // A table value of 0.3 is neutral and leaves factorLeftRightMultiply unchanged.
    m_FactorNBallAddMultiVal =
        data ? factorLeftRightMultiply + data->GetCurrentBallTableData().BallControlFactorVal - 0.3f
             : factorLeftRightMultiply;
}

void Shoot::Bend() {
    pf::RigidBody* ball = _ball.Get();
    if (!ball) return;
    const float z = BallPosition().z;
    const bool before = z < -m_UseBallControlLimit;
    Trace("x<ballControlLimit", before);
    // Past the limit, control is dropped rather than paused, so a ball that bounces back does not
    // become bendable again through this method.
    if (!before) {
        _canControlBall = false;
        return;
    }
    const pf::Vector2 dd = _curPos - _prePos;
    // Bending weakens as the ball nears the limit. With the default factors the weight is 1 at the
    // kick, 0.75 halfway and close to 0.5 at the limit.
    const float l = pf::Lerp(FactorDistanceMinVal, FactorDistanceControlVal,
                             FactorMoveDivVal * (z + m_UseBallControlLimit));
    pf::Vector3 v = ToParent(ball->Velocity());
    v.x += std::max(l, 0.f) * dd.x * factorLeftRight * m_FactorNBallAddMultiVal;
    // Upward movement counts more than downward: 10 pixels up add 0.12, while 10 pixels down take
    // off only 0.03.
    v.y += dd.y * (dd.y > 0.f ? factorUp : factorDown);
    ball->SetVelocity(FromParent(v));
    pf::Vector3 spin = ball->AngularVelocity();
    spin.y += dd.x * factorLeftRight * RotMultiVal;
    ball->SetAngularVelocity(spin);
}

void Shoot::ApplyExtraGravity() {
    pf::RigidBody* ball = _ball.Get();
    if (!ball) return;
    pf::Vector3 v = ToParent(ball->Velocity());
    // Scaled by the frame time so the pull per second does not depend on the frame rate; a 0.02 s
    // frame adds about -0.196.
    v.y += GetEngine().Clock().DeltaTime() * GrivateVal2.y;
    ball->SetVelocity(FromParent(v));
}

void Shoot::UpdateBallDistanceDampping() {
    CameraManager* cameras = CameraManager::share.Get();
    if (!cameras) return;
    const float L = _ballControlLimit;
    const float z = BallPosition().z;
    // Uses the plain _ballControlLimit, without the member bonus that Bend() includes. Before it,
    // the camera value falls from 1 at the starting depth to 0; from -22 with a limit of 6 it is
    // 0.5 at z = -14. The flag keeps a ball that bounces back from restarting the fade.
    if (z >= -L) {
        cameras->SetCameraSmoothDampingVal(10.f);
        m_BallDampingOver = true;
    } else if (!m_BallDampingOver) {
        cameras->SetCameraSmoothDampLerp(std::max(0.f, (z + L) / (_ballPostitionZ + L)));
    }
}

// ---------------------------------------------------------------- big ball

void Shoot::UseBigBall() {
    csStatic* hub = csStatic::instance.Get();
    csMission* mis = hub ? hub->mis.Get() : nullptr;
    const int kind = mis && mis->curMission ? (*mis->curMission)[eMisCSV::PostNWallSide]
                                            : static_cast<int>(E_PostNWallSideType::none);
    // A stage without a wall side drops the big-ball flag, so normal flight steps resume on the
    // next frame.
    if (kind == static_cast<int>(E_PostNWallSideType::none)) {
        if (PlayingPanel_Com* panel = Panel()) panel->m_IsBigBall = false;
        return;
    }
    _canControlBall = false;
    auto target = [this](std::size_t i) {
        const pf::Transform* t = BigBallTargetList[i].Get();
        // An unset target falls back to the world origin.
        return t ? t->Position() : pf::Vector3::Zero();
    };
    // The farther of two targets from the ball (the first on a tie).
    auto farther = [&](std::size_t a, std::size_t b) {
        const pf::Vector3 p = BallPosition();
        return pf::Distance(p, target(b)) > pf::Distance(p, target(a)) ? target(b) : target(a);
    };
    switch (static_cast<E_PostNWallSideType>(kind)) {
    case E_PostNWallSideType::wallSide:
        // The choice is made once and kept. Comparing again each frame could flip the target as
        // the ball's own movement changes which one is farther.
        if (!targeting) MemTargetPos = farther(0, 1);
        targeting = true;
        break;
    case E_PostNWallSideType::wallConer:
        if (!targeting) MemTargetPos = farther(2, 3);
        targeting = true;
        break;
    case E_PostNWallSideType::wallTop:
        if (!targeting) MemTargetPos = target(4);
        targeting = true;
        break;
    default:
        MemTargetPos = target(4);
        break;
    }
    moveBall(MemTargetPos);
}

// Moves the ball by position, not by physics: 50 units per second along its forward axis, or 1
// unit in a 0.02 s frame. The rotation must be set first because Forward() is read from it, and
// the fixed velocity wipes out what the kick left.
void Shoot::moveBall(const pf::Vector3& target) {
    pf::RigidBody* ball = _ball.Get();
    if (!ball) return;
    pf::Transform& t = ball->GetTransform();
    const float dt = GetEngine().Clock().DeltaTime();
    const pf::Quaternion look = pf::Quaternion::LookRotation(target - t.Position(), pf::Vector3::Up());
    t.SetRotation(pf::Slerp(t.Rotation(), look, dt * 200000.f));
    ball->SetVelocity({0.f, 0.f, 1.f});
    t.SetPosition(t.Position() + t.Forward() * (50.f * dt));
}
