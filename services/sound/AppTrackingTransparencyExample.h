// An empty component a scene may hold; its wake and start do nothing.
#pragma once

#include "platform/core/Component.h"

class AppTrackingTransparencyExample : public pf::Component {
public:
    void OnWake() override {}
    void OnStart() override {}
};
