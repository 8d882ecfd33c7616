// The slow phase that the slow-motion component and the camera cut-away run,
// one physics step at a time: it starts when the ball comes within range of
// the goal centre, then every step counts the step's real length (the fixed
// step divided by the slow time scale) until the phase length is reached. The
// caller keeps the two values in its own fields.
#pragma once

struct SlowPhaseSettings {
    float range = 0.f;     // distance from the goal centre that starts the phase
    float timeScale = 1.f; // time scale while slow
    float length = 0.f;    // real seconds of the phase
};

struct SlowPhaseState {
    bool& active;
    float& count; // real seconds spent slow
};

// Whether the phase (re)starts this step: not yet active and the ball closer than the range.
bool SlowPhaseStarts(const SlowPhaseState& state, float ballDistance, const SlowPhaseSettings& settings);
// One step of a started phase; true while it still slows the game (the step was counted).
bool SlowPhaseStep(const SlowPhaseState& state, float fixedStep, const SlowPhaseSettings& settings);
