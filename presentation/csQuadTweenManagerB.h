// The same test driver as csQuadTweenManager, with an empty enable hook.
#pragma once

#include "presentation/csQuadTweenManager.h"

class csQuadTweenManagerB : public csQuadTweenManager {
public:
    void OnEnabled() override {}
};
