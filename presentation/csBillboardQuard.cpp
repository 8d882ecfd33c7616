/*
 * Mirrors the camera through the quad: at z 3 with the camera at 10, it looks at -4.
 */
#include "presentation/csBillboardQuard.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

void csBillboardQuard::OnFrame() {
    pf::Camera* cam = m_Camera.Get(GetEngine());
    if (!cam) return;
    pf::Transform& t = GetTransform();
    const pf::Vector3 self = t.Position();
    t.LookAt(self * 2.f - cam->GetTransform().Position());
}
