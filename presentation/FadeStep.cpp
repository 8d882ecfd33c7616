/*
 * Moves a colour towards a target at a given rate, with alpha alone deciding when it has arrived.
 */
#include "presentation/FadeStep.h"

#include <cmath>

bool AdvanceFade(pf::Color& current, const pf::Color& target, pf::Color& rate, float frameTime) {
    if (current == target) return false;
    // Prevents overshoot: with alpha 0.05 short, a rate of 2 and a frame of 0.05 s, the step would
    // be 0.1, so the colour lands.
    if (std::fabs(current.a - target.a) < std::fabs(rate.a) * frameTime) {
        current = target;
        rate = pf::Color::Clear();
    } else {
        current = current + rate * frameTime;
    }
    return true;
}

pf::Color FadeRate(const pf::Color& current, const pf::Color& target, float duration) {
    return (target - current) / duration;
}
