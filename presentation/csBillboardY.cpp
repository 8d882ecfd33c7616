/*
 * Looks at the camera's position moved to the object's own height, which keeps the object from
 * tilting.
 */
#include "presentation/csBillboardY.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

void csBillboardY::OnFrame() {
    pf::Camera* cam = m_Camera.Get(GetEngine());
    if (!cam) return;
    pf::Transform& t = GetTransform();
    pf::Vector3 eye = cam->GetTransform().Position();
    eye.y = t.Position().y;
    t.LookAt(eye);
}
