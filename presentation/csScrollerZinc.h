// A scenery runner that moves along world z from the track's start, the coordinate increasing.
#pragma once

#include "presentation/ScrollerChildBase.h"

class csScrollerZinc : public ScrollerChildBase {
public:
    csScrollerZinc() : ScrollerChildBase(Axis::Z, 1.f) {}
};
