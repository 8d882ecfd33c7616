// Shakes the play camera (a scene singleton); in play only the stop is used.
// A shake moves the camera's local position about the pose it had when the
// shake began and puts it back there at the end and at every stop, so a camera
// placed away from its parent's origin stays where it was placed.
#pragma once

#include "foundation/Singleton_Mono.h"
#include "platform/core/Handle.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenHandle.h"
#include "presentation/E_CameraShakeType.h"

class CameraShakeManager : public Singleton_Mono<CameraShakeManager> {
public:
    pf::Handle<pf::Camera> TargetGameCamera;
    pf::TweenHandle CameraTween;
    float DurationSec = 1.f;
    float StrengthLow = 0.2f;
    float StrengthMid = 0.3f;
    float StrengthHigh = 0.4f;
    int Vibrato = 10;
    float Randomness = 90.f;
    bool ISRelative = false; // a shake always runs about the rest pose
    bool m_ISShakeTweenAni = false;

    bool ISShakeTweenAni() const { return m_ISShakeTweenAni; }
    // Nothing for a size above `Big` or in the bonus mini-game.
    void SetCameraShakeTween(E_CameraShakeType type);
    void StopCameraShakeTween();
    // A test button's handler.
    void On_TestCameraShake(int type) { SetCameraShakeTween(static_cast<E_CameraShakeType>(type)); }
};
