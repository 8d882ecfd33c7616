// A quad that turns to the main camera about the vertical axis only: the mirrored
// look of csBillboardQuard with the camera taken at the quad's own height.
#pragma once

#include "platform/core/Component.h"
#include "presentation/MainCameraLookup.h"

class csBillboardQuardY : public pf::Component {
public:
    void OnFrame() override;

private:
    MainCameraLookup m_Camera;
};
