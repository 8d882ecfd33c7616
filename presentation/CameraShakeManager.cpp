/*
 * Turns a size into a strength and runs one position shake at a time on the camera;
 * m_ISShakeTweenAni is true from its start until it completes or is stopped.
 */
#include "presentation/CameraShakeManager.h"

#include "platform/core/Engine.h"
#include "platform/tween/TweenEngine.h"
#include "play/csStatic.h"
#include "presentation/CameraShakeSize.h"

void CameraShakeManager::SetCameraShakeTween(E_CameraShakeType type) {
    csStatic* hub = csStatic::instance.Get();
    if (hub && hub->Mode == eMode::Bonus) return;
    float strength = 0.f;
    if (!ShakeStrengthFor(type, {StrengthLow, StrengthMid, StrengthHigh}, strength)) return;
    // Stopped first, so the new shake takes the restored pose as its rest pose. A size without a
    // strength has returned by now and leaves a running shake alone.
    StopCameraShakeTween();
    pf::Camera* camera = TargetGameCamera.Get();
    if (!camera) return;
    m_ISShakeTweenAni = true;
    CameraTween = GetEngine()
                      .Module<pf::TweenEngine>()
                      .ShakePosition(camera->GetTransform(), DurationSec, strength, Vibrato, Randomness, true)
                      .OnComplete([this] {
                          CameraTween.Reset();
                          m_ISShakeTweenAni = false;
                      });
}

void CameraShakeManager::StopCameraShakeTween() {
    // The kill puts the camera back on its rest pose; without a shake nothing moves.
    CameraTween.Kill();
    m_ISShakeTweenAni = false;
}
