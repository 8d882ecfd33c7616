// The start signal between the mission-begin panel and play; no kick is taken
// while it runs (`ing`).
//
// Incomplete: the start image, whistle, skip button and stored action come
// with the start-signal feature.
#pragma once

#include "platform/core/Component.h"

class cs321Ok : public pf::Component {
public:
    bool ing = false;
};
