// A scenery runner that moves along world x from the track's start, the coordinate increasing.
#pragma once

#include "presentation/ScrollerChildBase.h"

class csScrollerXinc : public ScrollerChildBase {
public:
    csScrollerXinc() : ScrollerChildBase(Axis::X, 1.f) {}
};
