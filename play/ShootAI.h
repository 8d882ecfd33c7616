// The scene's ball controller (published as `shareAI`, and as Shoot::share):
// the kick controller plus the turn decision (the stage is won, lost with the
// continue offer first, or the next turn is prepared) and the skill visuals on
// the ball. Its computer-played shot is never started and is left out.
#pragma once

#include "platform/core/Handle.h"
#include "play/Shoot.h"

class ShootAI : public Shoot {
public:
    static inline pf::Handle<ShootAI> shareAI;
    static inline pf::Event<float> EventChangeCurveRange;

    pf::Handle<pf::SceneObject> BallChangeEffectTrans;  // the fire-shot visual
    pf::Handle<pf::SceneObject> BallDBScoreEffectTrans; // the double-score visual
    bool _isShootByAI = false;
    float _difficulty = 0.5f;
    bool willBeShootByUser = true;
    int _shootDirection = 2;

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

    // Starts a turn of a stage (or of the bonus game) through the turn decision.
    void ForceStart();
    // The turn decision.
    void reset() override;
    void reset(float x, float z) override;
    // Prepares the next turn.
    void resetTest();
    void SetBallChangeEffectVisible(bool show, int kind);
};
