// Turns a quad to the main camera each frame: it looks at the camera's position
// mirrored through the quad, so its forward axis points away from the camera
// and the quad's visible side faces it.
#pragma once

#include "platform/core/Component.h"
#include "presentation/MainCameraLookup.h"

class csBillboardQuard : public pf::Component {
public:
    void OnFrame() override;

private:
    MainCameraLookup m_Camera;
};
