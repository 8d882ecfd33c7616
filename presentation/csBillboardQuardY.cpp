/*
 * Levels the camera to the quad's height before mirroring it, so the look direction has no
 * vertical part and the quad stays upright.
 */
#include "presentation/csBillboardQuardY.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

void csBillboardQuardY::OnFrame() {
    pf::Camera* cam = m_Camera.Get(GetEngine());
    if (!cam) return;
    pf::Transform& t = GetTransform();
    const pf::Vector3 self = t.Position();
    pf::Vector3 eye = cam->GetTransform().Position();
    eye.y = self.y;
    t.LookAt(self * 2.f - eye);
}
