/*
 * Advances the caller's kick counter and decides whether this kick is taken.
 */
#include "presentation/ShotRule.h"

#include "platform/math/Random.h"

ShotDecision DecideShot(const ShotRule& rule, int& count, pf::Random& random) {
    ShotDecision d;
    if (rule.type == E_SlowMotionType::None || rule.type == E_SlowMotionType::Max) return d;
    d.decided = true;
    ++count;
    // Handled before the switch, because the division and the modulo below need a period other
    // than zero.
    if (rule.afterCount == 0) {
        count = 0;
        d.chosen = true;
        return d;
    }
    switch (rule.type) {
    case E_SlowMotionType::Always:
        d.chosen = true;
        break;
    case E_SlowMotionType::RandomTimes:
        d.draw = random.Range(0, rule.randomMax);
        d.chosen = d.draw == rule.randomMax - 1;
        break;
    case E_SlowMotionType::Sometimes:
        // With a period of 10, counts 1 to 9 divide to 0 and count 10 to 1; the modulo below then
        // brings the count back to 0.
        d.chosen = count / rule.afterCount == 1;
        break;
    default:
        break;
    }
    count %= rule.afterCount;
    return d;
}
