// A scenery runner that moves along world z from the track's start, the coordinate decreasing.
#pragma once

#include "presentation/ScrollerChildBase.h"

class csScrollerZdec : public ScrollerChildBase {
public:
    csScrollerZdec() : ScrollerChildBase(Axis::Z, -1.f) {}
};
