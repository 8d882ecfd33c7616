/*
 * Checks the remembered camera on each call and searches the scene only when it no longer
 * qualifies.
 */
#include "presentation/MainCameraLookup.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

pf::Camera* MainCameraLookup::Get(pf::Engine& engine) {
    pf::Camera* cam = m_Cached.Get();
    if (cam && cam->IsActiveAndEnabled() && cam->Object().CompareTag(pf::Camera::kMainTag)) return cam;
    cam = pf::Camera::FindMain(engine);
    m_Cached = cam;
    return cam;
}
