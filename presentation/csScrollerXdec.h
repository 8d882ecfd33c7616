// A scenery runner that moves along world x from the track's start, the coordinate decreasing.
#pragma once

#include "presentation/ScrollerChildBase.h"

class csScrollerXdec : public ScrollerChildBase {
public:
    csScrollerXdec() : ScrollerChildBase(Axis::X, -1.f) {}
};
