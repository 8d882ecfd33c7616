// Turns its object about the vertical axis to face the main camera each frame.
#pragma once

#include "platform/core/Component.h"
#include "presentation/MainCameraLookup.h"

class csBillboardY : public pf::Component {
public:
    void OnFrame() override;

private:
    MainCameraLookup m_Camera;
};
