// The rule that picks the kicks which slow down: the slow-motion component and
// the camera cut-away share it, each with its own counter and settings.
// `Sometimes` takes every `afterCount`-th kick, `RandomTimes` one kick in
// `randomMax` by a draw, `Always` every kick; an `afterCount` of 0 takes every
// kick; `None` and `Max` decide nothing and leave the choice as it was.
#pragma once

#include "presentation/E_SlowMotionType.h"

namespace pf {
class Random;
}

struct ShotRule {
    E_SlowMotionType type = E_SlowMotionType::Max;
    int afterCount = 0; // the period of `Sometimes`
    int randomMax = 1;  // one chance in this many for `RandomTimes`
};

struct ShotDecision {
    bool decided = false; // false for `None` and `Max`: the choice is left as it was
    bool chosen = false;
    int draw = -1; // the `RandomTimes` draw, -1 when none was made
};

// Counts the kick in `count` and decides it.
ShotDecision DecideShot(const ShotRule& rule, int& count, pf::Random& random);
