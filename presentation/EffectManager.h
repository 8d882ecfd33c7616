// The effect service of a match (a scene singleton): the celebration when a
// goal meets the stage's win condition, and the reset of every effect when the
// next turn is prepared.
//
// Incomplete: the bonus gold burst, the goal-path gate effects and the goal
// squibs (copies of linked templates) come with the effect-service feature.
#pragma once

#include "foundation/Singleton_Mono.h"
#include "platform/math/Vector3.h"

#include <vector>

class EffectManager : public Singleton_Mono<EffectManager> {
public:
    std::vector<pf::Handle<pf::SceneObject>> EffectObjectList; // 0..4 celebration effects, 5 the gold burst
    std::vector<pf::Handle<pf::SceneObject>> SquibLeftEffectList, SquibRightEffectList;
    int m_SquibRandomIndex = -1;
    std::vector<pf::Handle<pf::Transform>> ResetDestroyEffectList;

    void OnWake() override;

    void PlayRandomGoalParticleEffect();
    void ResetAllEffect();
    void SetHitGoalPostEffect(const pf::Vector3&) {}
    void StopAllSquibEffect();
    void StopRandomParticleEffect();
    void ResetDestroyAllEffectList();
};
