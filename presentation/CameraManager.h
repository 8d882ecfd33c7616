// The play camera of a match (static `share`): sets the field of view by
// screen orientation, places the camera behind the ball at every turn,
// follows the kicked ball with a look-at and a rising glide, and brakes the
// glide on a goal. Its camera is the one the kick casts its touch rays through.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"
#include "play/Area.h"

#include <functional>
#include <vector>

class SmoothLookAt;

class CameraManager : public pf::Component {
public:
    static inline pf::Handle<CameraManager> share;
    static inline pf::Event<> EventReset;
    static inline pf::Event<> EventBeginIntroMovement;
    static inline pf::Event<> EventEndIntroMovement;

    bool ISShootCameraFloower = true;
    pf::Handle<pf::SceneObject> _cameraMain;
    pf::Handle<pf::SceneObject> _cameraBack;
    std::vector<pf::Handle<pf::Camera>> _camerasMain;
    int _FOVportrait = 40;
    int _FOVlandscape = 30;
    pf::Handle<SmoothLookAt> CameraSmoothLookAt;
    float CameraSmoothDampingMinVal = 0.13f;
    float CameraSmoothDampingMaxVal = 5.f;
    float cameraMainDistanceToBall = -5.f;
    float cameraMainY = 1.7f;
    float yBackCamera = 1.f;
    bool _isCameraMoving = false;
    pf::TweenHandle _tweenCamera;
    float m_CameraFloowXZDivVal = 0.8f;
    float m_CameraFloowYVal = 5.f;
    float TweenMoveCameraSec = 2.f;
    pf::Ease TweenEasyType = pf::Ease::Linear;
    float BreakTweenSec = 0.5f;
    float BreakTweenDivVal = 0.1f;
    pf::Ease BreakEaseType = pf::Ease::Linear;
    pf::TweenHandle m_BreakTween;
    pf::Vector3 m_StartTweenPos;
    pf::Vector3 m_EndTartetTweenPos;
    pf::Handle<pf::Camera> _cameraMainComponent;

    void OnWake() override { share = this; }
    void OnStart() override;
    void OnDestroyed() override;

    void updateCameraFOV();
    void reset();
    void MoveCameraWhenShoot();
    void EventFinishShootFN(bool isGoal, Area area);
    void SetCameraSmoothDampingVal(float v);
    void SetCameraSmoothDampLerp(float t);
    void SetAllCameraFov(float fov);
    void SetDirectStopCameraMoveTween() { _tweenCamera.Kill(); }
    void StopBreakMoveTween() { m_BreakTween.Kill(); }
    // Main camera on and the one behind the goal off; both off.
    void turnOn();
    void turnOff();
    void SetXYVal(float v) { m_CameraFloowXZDivVal = v; }
    void SetCameraMoveHeightVal(float v) { m_CameraFloowYVal = v; }
    float CameraFloowXZDivVal() const { return m_CameraFloowXZDivVal; }
    float CameraFloowYVal() const { return m_CameraFloowYVal; }
    // A 6 s flight from far behind the pitch along a curve to `target`'s place
    // and turn; then `callback`.
    void introMovement(std::function<void()> callback, pf::Transform* target);

private:
    pf::Transform* CameraTransform() const;
    void SetLookAt(pf::Transform* target, float damping);
};
