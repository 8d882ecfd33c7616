// The full-screen fade overlay, reached through the hub's `_UICam`.
//
// Incomplete: the fade itself comes with the screen-fade feature.
#pragma once

#include "platform/core/Component.h"

class csCameraFade : public pf::Component {
public:
    void gotoBlackFull(float) {}
};
