/*
 * Chooses at the kick whether to slow the game, then carries the choice out in physics steps.
 * EventShootStartSlowMotion sets _slowMotion through DecideShot; OnPhysicsStep waits for the ball
 * to come within range and then asks MatchTimeScale for the slow scale until the phase length is
 * used up. reset clears both flags so that a later kick can start a new phase, while reset, pause
 * and unPause write the clock directly.
 */
#include "presentation/SlowMotion.h"

#include "foundation/Debug.h"
#include "platform/core/Engine.h"
#include "play/GoalKepperGenelicAI_Com.h"
#include "play/Shoot.h"
#include "presentation/CameraProduceMotion.h"
#include "presentation/MatchTimeScale.h"
#include "presentation/ShotRule.h"
#include "presentation/SlowDownStage.h"
#include "presentation/SlowPhase.h"

namespace {

// The ball as the keeper watches it, else the ball controller's.
pf::Transform* Ball() {
    if (GoalKepperGenelicAI_Com* keeper = GoalKepperGenelicAI_Com::share.Get())
        if (pf::Transform* ball = keeper->m_Ball.Get()) return ball;
    Shoot* shoot = Shoot::share.Get();
    pf::RigidBody* body = shoot ? shoot->_ball.Get() : nullptr;
    return body ? &body->GetTransform() : nullptr;
}

} // namespace

void SlowMotion::OnWake() {
    share = this;
    _cachedTrans = &GetTransform();
    _mode.clear();
    // OnPhysicsStep measures the ball's distance from this object, so the range is centred on the
    // world origin.
    GetTransform().SetPosition(pf::Vector3::Zero());
    GetEngine().Module<MatchTimeScale>();
}

void SlowMotion::OnStart() {
    Shoot::EventShoot += pf::Delegate<void()>::Bind(this, &SlowMotion::EventShootStartSlowMotion);
}

void SlowMotion::reset() {
    _slowMotion = false;
    _slowMotionActive = false;
    SetEnabled(true);
    GetEngine().Clock().SetTimeScale(1.f);
}

void SlowMotion::pause() {
    pf::FrameClock& clock = GetEngine().Clock();
    // Saved before the clock is stopped, so a pause taken during a slow phase at 0.1 resumes at
    // 0.1.
    _currentTimeScale = clock.TimeScale();
    SetEnabled(false);
    clock.SetTimeScale(0.f);
}

void SlowMotion::unPause() {
    SetEnabled(true);
    GetEngine().Clock().SetTimeScale(_currentTimeScale);
}

void SlowMotion::EventShootStartSlowMotion() {
    // The cut-away has decided this kick already: it joins the kick ahead of us.
    CameraProduceMotion* cut = CameraProduceMotion::GetI();
    if (!cut || !cut->ISProduceMotion || !SlowDownStageAllowed()) return;
    // The counter moves only for kicks that pass the tests above; a kick the cut-away left alone
    // does not count towards the period.
    const ShotDecision d =
        DecideShot({SlowMotionType, _slowMotionAfterCount, RandomMaxVal}, _count, GetEngine().Rand());
    if (d.draw >= 0) Debug::LogFormat("<color=#ff00ff>RandomVal : {0}</color>", d.draw);
    if (d.decided) _slowMotion = d.chosen;
}

void SlowMotion::eventShootStart() {
    if (_mode == "None") {
        _slowMotion = false;
    } else if (_mode == "Sometimes") {
        const ShotDecision d = DecideShot({E_SlowMotionType::Sometimes, _slowMotionAfterCount, RandomMaxVal},
                                          _count, GetEngine().Rand());
        _slowMotion = d.chosen;
    } else if (_mode == "Always") {
        _slowMotion = true;
    }
}

void SlowMotion::OnPhysicsStep() {
    MatchTimeScale& timeScale = GetEngine().Module<MatchTimeScale>();
    // Asked before the early returns, so the game goes back to speed 1 once the slow asks stop;
    // otherwise the settling would leave the slow scale in place.
    if (m_ISTimeScaleUse) timeScale.AskNormal(MatchTimeScale::Source::SlowMotion);
    if (!_slowMotion || !SlowDownModeAllowed()) return;
    const SlowPhaseSettings settings{_slowMotionRange, _slowMotionTimeScale, _slowMotionTime};
    // The state holds references to the two fields, so the phase functions update this component
    // even through a const object.
    const SlowPhaseState state{_slowMotionActive, _slowMotionTimeCount};
    // The range matters only for the start. The flag stays set after the phase has run out, which
    // keeps it from starting again before reset.
    if (!_slowMotionActive) {
        pf::Transform* ball = Ball();
        pf::Transform* self = _cachedTrans.Get();
        if (!ball || !self) return;
        if (!SlowPhaseStarts(state, pf::Distance(ball->Position(), self->Position()), settings)) return;
    }
    // At a fixed step of 0.02 s and a scale of 0.1 each step counts 0.2 real seconds, so a phase
    // of 6 s lasts about 30 steps.
    if (SlowPhaseStep(state, GetEngine().Clock().FixedDeltaTime(), settings))
        timeScale.AskSlow(MatchTimeScale::Source::SlowMotion, _slowMotionTimeScale);
}
