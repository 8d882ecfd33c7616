/*
 * Passes a ball hit on to the goal judge before looking for the sound manager, so judging the shot
 * doesn't depend on sound being there.
 */
#include "play/Pole.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collision.h"
#include "play/GoalDetermine.h"
#include "presentation/EffectManager.h"
#include "services/sound/NewSoundManager.h"

void Pole::OnCollisionBegin(const pf::Collision& collision) {
    // The contact list must hold something before front() is called on it below.
    if (!collision.object || !collision.object->CompareTag("Ball") || collision.contacts.empty()) return;
    const pf::Vector3 contact = collision.contacts.front().point;
    if (GoalDetermine* judge = GoalDetermine::share.Get()) judge->hitPole(_myPole, contact);
    NewSoundManager* sound = NewSoundManager::share.Get();
    if (!sound) return;
    sound->ShotSoundSFX(SOUND_NAME::Ball_Hit_Bar);
    if (EffectManager* effects = EffectManager::GetI()) effects->SetHitGoalPostEffect(contact);
}
