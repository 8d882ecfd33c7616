/*
 * Switches between two cameras and gives the goal materials the matching look, passing the same
 * flag on to the wall.
 */
#include "presentation/SwitchCamera.h"

#include "foundation/ShortcutExtensions.h"
#include "play/Wall.h"

namespace {

constexpr float kSeeThrough = 0.4f;

void SetLook(const pf::MaterialPtr& m, bool front) {
    if (!m) return;
    // Shader and alpha change together, since the plain diffuse shader draws opaque whatever the
    // alpha.
    m->SetShader(front ? "Diffuse" : "Transparent/Diffuse");
    // Only the alpha is replaced, so each material keeps its own tint.
    pf::Color c = m->MainColor();
    c.a = front ? 1.f : kSeeThrough;
    m->SetMainColor(c);
}

} // namespace

void SwitchCamera::SetIsFront(bool front) {
    _isFront = front;
    ShortcutExtensions::SetActiveSelf(_cameraFront.Get(), front);
    ShortcutExtensions::SetActiveSelf(_cameraBack.Get(), !front);
    for (const pf::MaterialPtr* m : {&_matGK1, &_matGK2, &_matGK3, &_matNetGoal})
        SetLook(*m, front);
    if (Wall* wall = Wall::share.Get()) wall->setWallAlpha(front);
}
