// The effect service of a match (a scene singleton): the celebration when a
// goal meets the stage's win condition, the gold burst of a bonus-board panel,
// and the idle and hit effects of goal-path gates. Scene effects are only
// switched on and off; gate effects and goal squibs are copies of templates,
// destroyed together at the next reset. The gold burst is copied from the
// template named like entry 5 of `EffectObjectList` and removes itself.
#pragma once

#include "foundation/Singleton_Mono.h"
#include "platform/core/Handle.h"
#include "platform/core/Template.h"
#include "platform/math/Vector3.h"
#include "play/Area.h"
#include "play/eBonusMode.h"
#include "play/eTarget.h"

#include <vector>

class EffectManager : public Singleton_Mono<EffectManager> {
public:
    std::vector<pf::Handle<pf::SceneObject>> EffectObjectList; // 0..4 celebration effects, 5 the gold burst
    std::vector<pf::Handle<pf::SceneObject>> SquibLeftEffectList, SquibRightEffectList;
    int m_SquibRandomIndex = -1;
    pf::Handle<pf::Transform> RootLeftSquibPos, RootRightSquibPos;
    std::vector<pf::Template> GoalInEffectList;
    std::vector<pf::Template> BallChangeEffectList;
    std::vector<pf::Template> GoalPathLineEffectList, GoalPathLineHitEffectList;
    pf::Handle<pf::Transform> RootShotEffectTrans;
    float LocalCloneScaleSize = 0.5f;
    std::vector<pf::Handle<pf::Transform>> ResetDestroyEffectList;
    // Scene links no operation uses.
    pf::Handle<pf::Transform> RootGoalEffectTrans, GoalEffectRandomPosBox;
    std::vector<pf::Handle<pf::SceneObject>> GoalPosterHitEffectList, ShootEffectList;

    void OnWake() override;

    void PlayRandomGoalParticleEffect();
    void PlayBonusGoldEffect();
    // A gate's idle effect: a switched-off copy under `target`, scaled to `LocalCloneScaleSize`.
    pf::Transform* CloneGoalPathLineEffect(pf::Transform* target);
    // A gate's hit effect: the same at the template's own scale.
    pf::Transform* CloneGoalPathLineHitEffect(pf::Transform* target);
    void ResetAllEffect();
    void SetHitGoalPostEffect(const pf::Vector3&) {}
    void ShootingEffect() {}
    void SetGoalEffect(Area area, Area poleArea, eTarget ringResult, eTarget bonusResult,
                       eBonusMode bonusKind);
    void BallChangeEffect(int ballType);
    void PlaySquibEffect();
    void PlaySquibEffect(Area, Area, eTarget, eTarget, eBonusMode) {}
    void StopAllSquibEffect();
    void StopRandomParticleEffect();
    void ResetDestroyAllEffectList();

private:
    pf::Transform* CloneGateEffect(const std::vector<pf::Template>& list, pf::Transform* target);
    pf::Vector3 BallPosition() const;
};
