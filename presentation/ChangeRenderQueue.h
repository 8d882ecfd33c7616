// Sets the draw-order slot of its object's material when it starts.
//
// Incomplete: the platform's materials have no draw-order slot yet, so the
// value is only kept here (renderQueuePosition) for the front end to read.
#pragma once

#include "platform/core/Component.h"

class ChangeRenderQueue : public pf::Component {
public:
    int renderQueuePosition = 100;
};
