// One pass of the screen fade's colour: `current` moves towards `target` by
// `rate` x frame time, and lands on the target (the rate cleared) once the alpha
// is closer than one pass's change. The fade overlay runs it in every GUI pass.
#pragma once

#include "platform/math/Color.h"

// True when the colour changed.
bool AdvanceFade(pf::Color& current, const pf::Color& target, pf::Color& rate, float frameTime);
// The rate that takes `current` to `target` in `duration` seconds (duration > 0).
pf::Color FadeRate(const pf::Color& current, const pf::Color& target, float duration);
