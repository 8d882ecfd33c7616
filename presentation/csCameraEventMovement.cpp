/*
 * Moves the lobby camera in two parts: gotoPos only records the wanted point and raises ing, and
 * OnPhysicsStep then does the moving until a step leaves the pose unchanged. idxCur picks the
 * place and the look-at point from the Cams and Targets lists, and oldIndex picks where the aim
 * starts. init can place the camera at point 0 and start a glide to point 1, while SmoothLookAt
 * turns it without moving it.
 */
#include "presentation/csCameraEventMovement.h"

#include "foundation/ShortcutExtensions.h"
#include "foundation/csList_Ball_Player.h"
#include "foundation/csList_Cam_Taget.h"
#include "platform/core/Engine.h"
#include "platform/math/Quaternion.h"

#include <limits>

namespace {

// An index outside the list and a dead handle both give nullptr, so callers need just one check.
pf::Transform* At(const std::vector<pf::Handle<pf::Transform>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].Get();
}

} // namespace

void csCameraEventMovement::OnWake() {
    posInit = GetTransform().Position();
    const pf::Quaternion q = GetTransform().Rotation();
    rotInit = {q.x, q.y, q.z};
}

void csCameraEventMovement::OnEnabled() {
    ShowLobbyObjects(true);
}

void csCameraEventMovement::OnDisabled() {
    ShowLobbyObjects(false);
}

void csCameraEventMovement::ShowLobbyObjects(bool on) {
    csList_Ball_Player* lobby = Ball_Player.Get();
    if (!lobby) return;
    ShortcutExtensions::SetActiveSelf(lobby->Ball.Get(), on);
    ShortcutExtensions::SetActiveSelf(lobby->Player.Get(), on);
}

void csCameraEventMovement::gotoPos(int id) {
    // Saved before idxCur is overwritten, as the aim slides from this old point's target. A call
    // in mid-glide starts the slide at the point the camera was heading for.
    oldIndex = idxCur;
    idxCur = id;
    LookatLerpIncr = 0.f;
    // So the first step never reads as standing still.
    const float e = std::numeric_limits<float>::denorm_min();
    posOldBak = {e, e, e};
    rotOldBak = {e, e, e};
    ing = true;
}

void csCameraEventMovement::init() {
    if (!initGotoIndex0) return;
    csList_Cam_Taget* points = Cam_Target.Get();
    pf::Transform* cam = points ? At(points->Cams, 0) : nullptr;
    pf::Transform* target = points ? At(points->Targets, 0) : nullptr;
    if (cam) GetTransform().SetPosition(cam->Position());
    if (target) GetTransform().LookAt(target->Position());
    gotoPos(1);
}

void csCameraEventMovement::SmoothLookAt() {
    csList_Cam_Taget* points = Cam_Target.Get();
    pf::Transform* target = points ? At(points->Targets, idxCur) : nullptr;
    if (!target) return;
    pf::Transform& self = GetTransform();
    const pf::Quaternion look = pf::Quaternion::LookRotation(target->Position() - self.Position());
    self.SetRotation(pf::Slerp(self.Rotation(), look, smooth * GetEngine().Clock().DeltaTime()));
}

void csCameraEventMovement::gotoInit() {
    GetTransform().SetPosition(posInit);
    GetTransform().SetEulerAngles(rotInit);
}

void csCameraEventMovement::OnPhysicsStep() {
    csList_Cam_Taget* points = Cam_Target.Get();
    if (!ing || !points || points->Targets.empty()) return;
    pf::Transform& self = GetTransform();
    const pf::Vector3 pos = self.Position();
    const pf::Vector3 angles = self.EulerAngles();
    if (pos == posOldBak && angles == rotOldBak) return;
    posOldBak = pos;
    rotOldBak = angles;

    // With a missing camera or target nothing moves, so the comparison at the end stops the glide
    // in this step.
    pf::Transform* cam = At(points->Cams, idxCur);
    pf::Transform* target = At(points->Targets, idxCur);
    if (cam && target) {
        // At smooth 5 and a step of 0.02 s, t is 0.1: 10 units of way shrink to 9, then 8.1, while
        // the aim's share grows evenly and is full after ten steps.
        const float t = smooth * GetEngine().Clock().DeltaTime();
        self.SetPosition(pf::Lerp(pos, cam->Position(), t));
        LookatLerpIncr += t;
        // The point before may lie beyond the configured targets; aim from the new one then.
        pf::Transform* from = At(points->Targets, oldIndex);
        const pf::Vector3 look =
            pf::Lerp(from ? from->Position() : target->Position(), target->Position(), LookatLerpIncr);
        // Taken from the position just set, so the aim fits the new place.
        const pf::Quaternion aim = pf::Quaternion::LookRotation(look - self.Position(), pf::Vector3::Up());
        self.SetRotation(pf::Slerp(self.Rotation(), aim, t));
    }
    if (self.Position() == posOldBak && self.EulerAngles() == rotOldBak) ing = false;
}
