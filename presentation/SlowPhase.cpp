#include "presentation/SlowPhase.h"

bool SlowPhaseStarts(const SlowPhaseState& state, float ballDistance, const SlowPhaseSettings& settings) {
    if (state.active || !(ballDistance < settings.range)) return false;
    state.count = 0.f;
    state.active = true;
    return true;
}

bool SlowPhaseStep(const SlowPhaseState& state, float fixedStep, const SlowPhaseSettings& settings) {
    if (!state.active || !(state.count < settings.length)) return false;
    // A scale that is not positive cannot slow the game (the time scale ignores
    // it); count plain steps so such a phase still ends.
    const float scale = settings.timeScale > 0.f ? settings.timeScale : 1.f;
    state.count += fixedStep / scale;
    return true;
}
