/*
 * Turns a click into a lobby camera move, using the first touch, or mouse button 0 when there is
 * no touch. While the hub reports the room view, a press stores the picked transform in selected
 * and a release picks again. If both agree, the camera moves and the hub's view changes, after
 * which OnFrame ignores input until the view is Room again.
 */
#include "presentation/csClickCollision.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "play/csStatic.h"
#include "ui/csUIControl.h"

void csClickCollision::OnWake() {
    if (useMainCam) Cam = pf::Camera::FindMain(GetEngine());
}

pf::Transform* csClickCollision::Pick(const pf::Vector2& screenPoint) const {
    const pf::Camera* cam = Cam.Get();
    if (!cam) return nullptr;
    auto hit = GetEngine().Module<pf::PhysicsWorld>().Raycast(cam->ScreenPointToRay(screenPoint), 1000.f);
    if (!hit || !hit->collider) return nullptr;
    // The body's object when the collider belongs to one, as a hit reports it.
    if (hit->rigidBody) return &hit->rigidBody->GetTransform();
    return &hit->collider->GetTransform();
}

void csClickCollision::OnFrame() {
    const csStatic* hub = csStatic::instance.Get();
    if (!hub || hub->curRoomCamera != eCam::Room) return;
    const pf::Input& input = GetEngine().Module<pf::Input>();
    const pf::Touch* touch = input.GetTouch(0);
    const bool press = touch ? touch->phase == pf::TouchPhase::Began : input.MouseButtonDown(0);
    const bool release = touch ? touch->phase == pf::TouchPhase::Ended : input.MouseButtonUp(0);
    const pf::Vector2 pointer = touch ? touch->position : input.MousePosition();
    // A press on nothing stores null, so an older selection cannot match a later release.
    if (press) selected = Pick(pointer);
    if (!release) return;
    pf::Transform* up = Pick(pointer);
    // The name test leaves the click to the component whose own object's name matches the one hit.
    if (up && up == selected.Get() && up->Object().Name() == Object().Name()) MoveLobbyCamera();
}

void csClickCollision::MoveLobbyCamera() {
    csStatic* hub = csStatic::instance.Get();
    csUIControl* ui = hub ? hub->ui.Get() : nullptr;
    if (!ui) return;
    // Other values, the default 0 included, move nothing and leave the hub's view as it is.
    if (targetCamera == 3) {
        ui->movetoBallCam();
        hub->curRoomCamera = eCam::Ball;
    } else if (targetCamera == 2) {
        ui->movetoPlayerCam();
        hub->curRoomCamera = eCam::Player;
    }
}
