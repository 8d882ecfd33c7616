/*
 * Turns input into camera moves on each frame, choosing by the number of touches: none reads the
 * mouse, one pans and five restore the start position. Pans, turns and the depth move act on this
 * component's own transform, whereas the orthographic zoom and the restore act on the main camera,
 * or on this object's camera when there is no main one.
 */
#include "presentation/csCamSimpleMove.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace {

pf::Camera* MainOr(pf::Engine& engine, pf::SceneObject& self) {
    if (pf::Camera* main = pf::Camera::FindMain(engine)) return main;
    return self.Get<pf::Camera>();
}

} // namespace

void csCamSimpleMove::OnStart() {
    pf::Engine& engine = GetEngine();
    // Seeded so that the first frame does not take the whole mouse position for a movement.
    m_LastMouse = engine.Module<pf::Input>().MousePosition();
    pf::Camera* main = MainOr(engine, Object());
    CamPanTouchOrigin = main ? main->GetTransform().Position() : GetTransform().Position();
}

void csCamSimpleMove::OnFrame() {
    pf::Engine& engine = GetEngine();
    const pf::Input& input = engine.Module<pf::Input>();
    pf::Transform& self = GetTransform();
    const int touches = input.TouchCount();
    if (touches == 0) {
        const pf::Vector2 mouse = input.MousePosition();
        const pf::Vector2 d = mouse - m_LastMouse;
        // Stored even when no button is down, so a later press starts without a jump.
        m_LastMouse = mouse;
        if (d.x == 0.f && d.y == 0.f) return;
        // The view moves against the drag: 10 to the left gives d.x = -10 and a shift of +0.4.
        if (input.MouseButton(0)) self.Translate(pf::Vector3{-d.x, -d.y, 0.f} * panSpeed);
        if (input.MouseButton(2)) {
            self.Rotate(pf::Vector3{-d.y * turnSpeed, 0.f, 0.f});
            self.Rotate(pf::Vector3{0.f, d.x * turnSpeed, 0.f}, true);
        }
        if (input.MouseButton(1)) {
            pf::Camera* main = MainOr(engine, Object());
            if (OrthoZoomMode && main)
                main->SetOrthographicSize(main->OrthographicSize() + d.y * zoomSpeed);
            else
                self.Translate(pf::Vector3{0.f, 0.f, d.y * zoomSpeed});
        }
        return;
    }
    if (touches == 1) {
        const pf::Touch* t = input.GetTouch(0);
        if (t && t->phase == pf::TouchPhase::Moved)
            self.Translate(pf::Vector3{t->deltaPosition.x, t->deltaPosition.y, 0.f} * -0.15f);
    } else if (touches == 5) {
        if (pf::Camera* main = MainOr(engine, Object())) main->GetTransform().SetPosition(CamPanTouchOrigin);
    }
}
