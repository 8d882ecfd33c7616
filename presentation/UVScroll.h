// Scrolls the texture of a shared material with game time: every object that
// uses the material scrolls with it.
#pragma once

#include "platform/core/Component.h"

class UVScroll : public pf::Component {
public:
    float scrollSpeedX = 0.1f;
    float scrollSpeedY = 0.1f;

    void OnStart() override;
    void OnFrame() override;
};
