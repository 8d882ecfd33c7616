// A quad that turns to the main camera only within the plane facing along z: the
// mirrored look of csBillboardQuard with the camera taken at the quad's own
// depth, and the camera's up as up.
#pragma once

#include "platform/core/Component.h"
#include "presentation/MainCameraLookup.h"

class csBillboardQuardZ : public pf::Component {
public:
    void OnFrame() override;

private:
    MainCameraLookup m_Camera;
};
