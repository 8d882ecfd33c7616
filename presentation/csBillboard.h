// Turns its object to look at the main camera each frame, world up as up.
#pragma once

#include "platform/core/Component.h"
#include "presentation/MainCameraLookup.h"

class csBillboard : public pf::Component {
public:
    void OnFrame() override;

private:
    MainCameraLookup m_Camera;
};
