/*
 * Aims the object at the camera; without one its rotation stays.
 */
#include "presentation/csBillboard.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

void csBillboard::OnFrame() {
    if (pf::Camera* cam = m_Camera.Get(GetEngine())) GetTransform().LookAt(cam->GetTransform().Position());
}
