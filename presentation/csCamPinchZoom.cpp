/*
 * Scales the main camera's orthographic size by a two-finger pinch. Without exactly two fingers,
 * each frame copies the current size into orthoSize; a finger's start then records both positions,
 * and later moves compute the size from those fixed values, so rounding does not build up.
 */
#include "presentation/csCamPinchZoom.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace {

pf::Vector2 InViewport(const pf::Camera& camera, const pf::Vector2& screen) {
    const pf::Vector3 v = camera.ScreenToViewportPoint({screen.x, screen.y, 0.f});
    return {v.x, v.y};
}

} // namespace

void csCamPinchZoom::OnStart() {
    if (pf::Camera* main = pf::Camera::FindMain(GetEngine())) orthoSize = main->OrthographicSize();
}

void csCamPinchZoom::OnFrame() {
    pf::Camera* main = pf::Camera::FindMain(GetEngine());
    if (!main) return;
    const pf::Input& input = GetEngine().Module<pf::Input>();
    if (input.TouchCount() != 2) {
        orthoSize = main->OrthographicSize();
        return;
    }
    const pf::Touch& a = *input.GetTouch(0);
    const pf::Touch& b = *input.GetTouch(1);
    const pf::Vector2 va = InViewport(*main, a.position);
    const pf::Vector2 vb = InViewport(*main, b.position);
    if (a.phase == pf::TouchPhase::Began || b.phase == pf::TouchPhase::Began) {
        FingerV1 = va;
        FingerV2 = vb;
    } else if (a.phase == pf::TouchPhase::Moved || b.phase == pf::TouchPhase::Moved) {
        // Spreading the fingers from 0.2 to 0.4 of the viewport at size 5 gives 0.2 / 0.4 x 5 =
        // 2.5, a closer view.
        const float now = pf::Distance(va, vb);
        // Fingers on one point give no ratio; keep the size.
        if (now > 0.f) main->SetOrthographicSize(pf::Distance(FingerV1, FingerV2) / now * orthoSize);
    }
}
