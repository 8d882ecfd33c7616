/*
 * Moves the play camera through a turn in answer to events: a kick starts the look-at and a glide,
 * and a goal stops both and eases the camera slightly further along the same path. The next reset
 * puts it behind the ball and reopens the latch that lets one kick per turn start a follow.
 * m_EndTartetTweenPos carries the glide's end from the kick handler to the goal handler. Camera
 * and ball handles are tested before use, so an absent one skips its step.
 */
#include "presentation/CameraManager.h"

#include "foundation/Debug.h"
#include "platform/core/Engine.h"
#include "platform/math/MathUtil.h"
#include "platform/render/Display.h"
#include "platform/tween/TweenEngine.h"
#include "play/GoalDetermine.h"
#include "play/Shoot.h"
#include "presentation/CameraProduceMotion.h"
#include "presentation/SmoothLookAt.h"

#include <algorithm>
#include <cmath>

void CameraManager::OnStart() {
    updateCameraFOV();
    Shoot::EventShoot += pf::Delegate<void()>::Bind(this, &CameraManager::MoveCameraWhenShoot);
    GoalDetermine::EventFinishShoot += GoalEvent::Bind(this, &CameraManager::EventFinishShootFN);
    // Both handlers also run once by hand: the first sets the follow latch, which stays set until
    // reset, and the second ends any glide the first began.
    MoveCameraWhenShoot();
    EventFinishShootFN(true, Area::Normal);
}

// The events are static and outlive this component, so a delegate left in them would call into a
// destroyed object.
void CameraManager::OnDestroyed() {
    Shoot::EventShoot -= pf::Delegate<void()>::Bind(this, &CameraManager::MoveCameraWhenShoot);
    GoalDetermine::EventFinishShoot -= GoalEvent::Bind(this, &CameraManager::EventFinishShootFN);
}

pf::Transform* CameraManager::CameraTransform() const {
    pf::SceneObject* camera = _cameraMain.Get();
    return camera ? &camera->GetTransform() : nullptr;
}

void CameraManager::SetLookAt(pf::Transform* target, float damping) {
    if (SmoothLookAt* look = CameraSmoothLookAt.Get()) {
        look->target = target;
        look->damping = damping;
    }
}

void CameraManager::updateCameraFOV() {
    // A square display counts as landscape.
    const pf::Display& display = GetEngine().Module<pf::Display>();
    const bool portrait = display.Width() < display.Height();
    for (auto& handle : _camerasMain)
        if (pf::Camera* c = handle.Get(); c && !c->IsOrthographic())
            c->SetFieldOfView(static_cast<float>(portrait ? _FOVportrait : _FOVlandscape));
}

void CameraManager::reset() {
    // The glide and the look-at are released first, since either could move or turn the camera
    // away from the pose set below.
    _tweenCamera.Kill();
    SetLookAt(nullptr, CameraSmoothDampingMinVal);
    _isCameraMoving = false;
    updateCameraFOV();
    Shoot* shoot = Shoot::share.Get();
    pf::RigidBody* ball = shoot ? shoot->_ball.Get() : nullptr;
    if (ball) {
        const pf::Vector3 p = ball->GetTransform().Position();
        const pf::Vector3 n = pf::Normalized(-p);
        // The heading from the ball to the world origin, about the y axis. A ball at (0, 0, -20)
        // gives a = 0, so the camera stands at z = -20 - 5 = -25, behind the ball, and the back
        // camera at z = 10, beyond the origin and facing the ball.
        const float a = std::atan2(n.x, n.z);
        if (pf::Transform* cam = CameraTransform()) {
            cam->SetPosition({p.x + cameraMainDistanceToBall * std::sin(a), cameraMainY,
                              p.z + cameraMainDistanceToBall * std::cos(a)});
            cam->SetEulerAngles({6.f, a * pf::kRad2Deg, 0.f});
        }
        if (pf::SceneObject* back = _cameraBack.Get()) {
            pf::Transform& t = back->GetTransform();
            t.SetPosition({10.f * std::sin(a), yBackCamera, 10.f * std::cos(a)});
            t.LookAt(p);
        }
    }
    // Raised last, so listeners find the cameras already placed; it is raised without a ball too.
    EventReset.Invoke();
}

void CameraManager::MoveCameraWhenShoot() {
    if (_isCameraMoving) return;
    // Set before the follow option is tested, so the turn's one chance is used up even when
    // following is off.
    _isCameraMoving = true;
    if (!ISShootCameraFloower) return;
    Shoot* shoot = Shoot::share.Get();
    pf::RigidBody* ball = shoot ? shoot->_ball.Get() : nullptr;
    SetLookAt(ball ? &ball->GetTransform() : nullptr, CameraSmoothDampingMinVal);
    pf::Transform* cam = CameraTransform();
    if (!cam) return;
    m_StartTweenPos = cam->Position();
    // Scales x and z toward the world origin and sets the height outright: from (0, 1.7, -25) the
    // default values give (0, 5, -20).
    m_EndTartetTweenPos = {m_StartTweenPos.x * m_CameraFloowXZDivVal, m_CameraFloowYVal,
                           m_StartTweenPos.z * m_CameraFloowXZDivVal};
    _tweenCamera.Kill();
    _tweenCamera = GetEngine()
                       .Module<pf::TweenEngine>()
                       .Move(*cam, m_EndTartetTweenPos, TweenMoveCameraSec)
                       .SetEase(TweenEasyType)
                       .OnComplete([this] { _tweenCamera.Reset(); });
}

void CameraManager::EventFinishShootFN(bool isGoal, Area) {
    // After a miss the glide and the look-at run on.
    if (!isGoal) return;
    SetLookAt(nullptr, CameraSmoothDampingMinVal);
    _tweenCamera.Kill();
    CameraProduceMotion* cut = CameraProduceMotion::GetI();
    // During a cut-away the camera stands on a preset view, and a braking move would drag it off.
    if (cut && cut->ISProduceMotion) return;
    pf::Transform* cam = CameraTransform();
    if (!cam) return;
    const pf::Vector3 c = cam->Position();
    // Only a fraction of the remaining way is travelled: at z = -22 with the end at -20, a factor
    // of 0.1 stops the camera at -21.8.
    const pf::Vector3 to = c + (m_EndTartetTweenPos - c) * BreakTweenDivVal;
    m_BreakTween.Kill();
    m_BreakTween = GetEngine()
                       .Module<pf::TweenEngine>()
                       .Move(*cam, to, BreakTweenSec)
                       .SetEase(BreakEaseType)
                       .OnComplete([this] { m_BreakTween.Reset(); });
}

// Only the upper limit is enforced; values below CameraSmoothDampingMinVal pass as given.
void CameraManager::SetCameraSmoothDampingVal(float v) {
    if (SmoothLookAt* look = CameraSmoothLookAt.Get()) look->damping = std::min(v, CameraSmoothDampingMaxVal);
}

// Runs from the largest damping at 0 to the smallest at 1, so 0.5 gives 2.565 with the default
// limits. Values outside 0..1 are logged and clamped.
void CameraManager::SetCameraSmoothDampLerp(float t) {
    if (t < 0.f) {
        Debug::LogError(" SetCameraSmoothDampLerp Minus : {0}", t);
        t = 0.f;
    } else if (t > 1.f) {
        Debug::LogError("SetCameraSmoothDampLerp 1 Over : {0}", t);
        t = 1.f;
    }
    if (SmoothLookAt* look = CameraSmoothLookAt.Get())
        look->damping = pf::Lerp(CameraSmoothDampingMaxVal, CameraSmoothDampingMinVal, t);
}

// Unlike updateCameraFOV this includes orthographic cameras and ignores the orientation; the next
// updateCameraFOV, which reset also calls, replaces it for perspective cameras.
void CameraManager::SetAllCameraFov(float fov) {
    for (auto& handle : _camerasMain)
        if (pf::Camera* c = handle.Get()) c->SetFieldOfView(fov);
}

void CameraManager::turnOn() {
    if (pf::SceneObject* main = _cameraMain.Get()) main->SetActive(true);
    if (pf::SceneObject* back = _cameraBack.Get()) back->SetActive(false);
}

void CameraManager::turnOff() {
    if (pf::SceneObject* main = _cameraMain.Get()) main->SetActive(false);
    if (pf::SceneObject* back = _cameraBack.Get()) back->SetActive(false);
}

void CameraManager::introMovement(std::function<void()> callback, pf::Transform* target) {
    EventBeginIntroMovement.Invoke();
    pf::Transform* cam = CameraTransform();
    // Without a camera or a target the begin event has been raised, but neither the callback nor
    // the end event follows.
    if (!cam || !target) return;
    const pf::Vector3 start{0.f, 1.5f, -60.f};
    cam->SetPosition(start);
    cam->SetRotation(pf::Quaternion::Identity());
    const pf::Vector3 end = target->Position();
    // The path bends through the halfway point, lifted to height 6: an end at (0, 1.7, -25) gives
    // (0, 6, -42.5).
    pf::Vector3 middle = (start + end) * 0.5f;
    middle.y = 6.f;
    constexpr float kSeconds = 6.f;
    pf::TweenEngine& tweens = GetEngine().Module<pf::TweenEngine>();
    // Turn and flight share duration and ease, so they finish together. Their handles are not
    // kept, so killing _tweenCamera or m_BreakTween does not stop them.
    tweens.Rotate(*cam, target->Rotation(), kSeconds).SetEase(pf::Ease::InOutQuad);
    tweens.Path(*cam, {middle, end}, kSeconds)
        .SetEase(pf::Ease::InOutQuad)
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
            EventEndIntroMovement.Invoke();
        });
}
