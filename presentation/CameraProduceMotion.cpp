/*
 * Chooses at the kick whether the shot gets a cut-away, then measures the ball's distance in
 * physics steps and, once it is near enough, moves the main camera to a random preset view and
 * asks for slow time. ISProduceMotion carries the choice from the kick to the steps. Touches are
 * gathered per frame and used up per step, where they cancel the cut-away through reset.
 */
#include "presentation/CameraProduceMotion.h"

#include "foundation/ListExtra.h"
#include "foundation/ShortcutExtensions.h"
#include "platform/input/Input.h"
#include "play/Shoot.h"
#include "presentation/CameraManager.h"
#include "presentation/MatchTimeScale.h"
#include "presentation/ShotRule.h"
#include "presentation/SlowDownStage.h"
#include "presentation/SlowMotion.h"
#include "presentation/SlowPhase.h"

void CameraProduceMotion::OnWake() {
    // The preset cameras only lend their positions and rotations to the main camera, so their
    // objects are switched off.
    for (auto& view : RandomPosCameraArr)
        if (pf::Camera* c = view.Get()) ShortcutExtensions::SetActiveSelf(&c->Object(), false);
    _cachedTrans = &GetTransform();
    // The ball's distance is measured from this object, so this makes the world origin the centre
    // of ProduceMotionRange.
    GetTransform().SetPosition(pf::Vector3::Zero());
    GetEngine().Module<MatchTimeScale>();
}

void CameraProduceMotion::OnStart() {
    Shoot::EventShoot += pf::Delegate<void()>::Bind(this, &CameraProduceMotion::EventShootStartSlowMotion);
    // Slow motion reads this kick's choice, so its handler goes after this one.
    if (SlowMotion* slow = SlowMotion::share.Get()) {
        const auto after = pf::Delegate<void()>::Bind(slow, &SlowMotion::EventShootStartSlowMotion);
        // Moved only if it has already joined; a handler joining later lands behind this one
        // anyway, and adding it here as well would register it twice.
        if (Shoot::EventShoot.Contains(after)) {
            Shoot::EventShoot -= after;
            Shoot::EventShoot += after;
        }
    }
}

void CameraProduceMotion::EventShootStartSlowMotion() {
    const ShotDecision d =
        DecideShot({SlowMotionType, m_ProduceMotionAfterCount, RandomMaxVal}, m_Count, GetEngine().Rand());
    // An undecided result leaves the flag as it was.
    if (d.decided) ISProduceMotion = d.chosen;
}

void CameraProduceMotion::reset() {
    if (SlowMotion* slow = SlowMotion::share.Get()) slow->m_ISTimeScaleUse = true;
    ISProduceMotion = false;
    m_ProduceMotionActive = false;
    m_TouchedSinceStep = false;
    SetEnabled(true);
    GetEngine().Module<MatchTimeScale>().SetNormalNow();
}

void CameraProduceMotion::pause() {
    pf::FrameClock& clock = GetEngine().Clock();
    // Saved before the clock is stopped, so unPause resumes a slow-down at its own speed. Pauses
    // must not nest, as a second one would save the 0.
    m_CurrentTimeScale = clock.TimeScale();
    SetEnabled(false);
    clock.SetTimeScale(0.f);
}

void CameraProduceMotion::unPause() {
    SetEnabled(true);
    GetEngine().Clock().SetTimeScale(m_CurrentTimeScale);
}

bool CameraProduceMotion::TouchedThisFrame() const {
    const pf::Input& input = GetEngine().Module<pf::Input>();
    if (input.MouseButtonDown(0)) return true;
    for (const pf::Touch& t : input.Touches())
        if (t.phase == pf::TouchPhase::Began) return true;
    return false;
}

void CameraProduceMotion::SetCameraRandomPos() {
    if (!ISRandomCameraPos) return;
    CameraManager* cameras = CameraManager::share.Get();
    // A glide still running would pull the camera off the preset view. It is stopped even when
    // there are no presets.
    if (cameras) cameras->SetDirectStopCameraMoveTween();
    if (RandomPosCameraArr.empty()) {
        Debug::Log("SetCameraRandomPos : no preset view");
        return;
    }
    pf::Camera* view = ListExtra::RandomRange(RandomPosCameraArr).Get();
    pf::Transform* main = MainCameraTrans.Get();
    if (view && main)
        main->SetPositionAndRotation(view->GetTransform().Position(), view->GetTransform().Rotation());
    if (cameras) cameras->SetAllCameraFov(RandomProduceFovVal);
}

void CameraProduceMotion::OnFrame() {
    if (ISProduceMotion && TouchedThisFrame()) m_TouchedSinceStep = true;
}

void CameraProduceMotion::OnPhysicsStep() {
    const bool touched = m_TouchedSinceStep;
    m_TouchedSinceStep = false;
    if (ISProduceMotion && touched) {
        ProduceMotionTimeCount = 0.f;
        // This clears ISProduceMotion, so the rest of the step does no more than ask for normal
        // speed.
        reset();
    }
    MatchTimeScale& timeScale = GetEngine().Module<MatchTimeScale>();
    // Asked before the slow request below, so in a step where the phase is not running normal
    // speed is the only thing this source asks for.
    if (m_ISTimeScaleUse) timeScale.AskNormal(MatchTimeScale::Source::CutAway);
    if (!ISProduceMotion || !SlowDownStageAllowed()) return;
    const SlowPhaseSettings settings{ProduceMotionRange, ProduceMotionTimeScale, ProduceMotionTime};
    const SlowPhaseState state{m_ProduceMotionActive, ProduceMotionTimeCount};
    // Once the phase is active the distance test and the cut are skipped, so a ball leaving the
    // range does not end it and the view is chosen once.
    if (!m_ProduceMotionActive) {
        Shoot* shoot = Shoot::share.Get();
        pf::RigidBody* ball = shoot ? shoot->_ball.Get() : nullptr;
        pf::Transform* self = _cachedTrans.Get();
        if (!ball || !self) return;
        if (!SlowPhaseStarts(state, pf::Distance(ball->GetTransform().Position(), self->Position()),
                             settings))
            return;
        SetCameraRandomPos();
        // Keeps slow motion from asking for normal speed against the cut-away; reset turns it on
        // again.
        if (SlowMotion* slow = SlowMotion::share.Get()) slow->m_ISTimeScaleUse = false;
    }
    if (SlowPhaseStep(state, GetEngine().Clock().FixedDeltaTime(), settings))
        timeScale.AskSlow(MatchTimeScale::Source::CutAway, ProduceMotionTimeScale);
}
