/*
 * Plays one man's idle and reaction motions through a single animator handle. FindAnimator fills
 * that handle on first use, and OnStart, ResetWallActor and PlayReaction each go through it, so a
 * reset or kick may arrive before OnStart.
 */
#include "play/WallActor.h"

#include "foundation/EnumNames.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace {
constexpr float kMinStandSpeed = 0.5f;
constexpr float kMaxStandSpeed = 2.f;
} // namespace

pf::Animator* WallActor::FindAnimator() {
    if (!m_Animator) m_Animator = Object().GetInChildren<pf::Animator>(true);
    return m_Animator.Get();
}

void WallActor::RandomSpeed() {
    if (pf::Animator* a = m_Animator.Get())
        a->SetSpeed(GetEngine().Rand().Range(kMinStandSpeed, kMaxStandSpeed));
}

void WallActor::OnStart() {
    FindAnimator();
    RandomSpeed();
}

void WallActor::ResetWallActor() {
    // Look the animator up first: RandomSpeed reads the handle without searching for it.
    pf::Animator* a = FindAnimator();
    RandomSpeed();
    if (a) a->Play(EnumToName(E_WallDefanceAniType::Standing));
    m_ISUpdateBallPosAni = false;
}

void WallActor::SetWallActorAnimation(E_WallDefanceAniType kind, float delaySeconds) {
    if (!Object().ActiveInHierarchy()) return;
    if (delaySeconds > 0.f)
        StartRoutine(DelayWallActorAnimation(kind, delaySeconds));
    else
        PlayReaction(kind);
}

void WallActor::PlayReaction(E_WallDefanceAniType kind) {
    pf::Animator* a = FindAnimator();
    if (!a) return;
    // Drops the random standing speed; otherwise a reaction would run at 0.5 to 2 times its
    // authored timing.
    a->SetSpeed(1.f);
    a->SetTrigger(EnumToName(kind));
}

pf::Routine WallActor::DelayWallActorAnimation(E_WallDefanceAniType kind, float delaySeconds) {
    co_await pf::WaitSeconds{delaySeconds};
    PlayReaction(kind);
}
