/*
 * Shows match effects in two ways: scene objects are switched on and off, and templates are copied
 * through the EffectCopies functions. Copies noted in ResetDestroyEffectList live until
 * ResetDestroyAllEffectList destroys them, which ResetAllEffect also does; the gold burst is not
 * noted there. OnWake switches the listed scene effects off, so each stays dark until a play
 * method lights it. m_SquibRandomIndex links PlaySquibEffect to StopAllSquibEffect by remembering
 * which pair is lit.
 */
#include "presentation/EffectManager.h"

#include "foundation/ListExtra.h"
#include "foundation/ShortcutExtensions.h"
#include "platform/core/Engine.h"
#include "play/Shoot.h"
#include "play/csStatic.h"
#include "presentation/EffectCopies.h"
#include "services/sound/NewSoundManager.h"

#include <algorithm>

void EffectManager::OnWake() {
    for (auto* list : {&EffectObjectList, &SquibLeftEffectList, &SquibRightEffectList})
        for (auto& e : *list)
            ShortcutExtensions::SetActiveSelf(e.Get(), false);
    Shoot::EventShoot += pf::Delegate<void()>::Bind(this, &EffectManager::ShootingEffect);
}

// Falls back to the world origin when there is no Shoot, so callers need no null test of their
// own.
pf::Vector3 EffectManager::BallPosition() const {
    Shoot* shoot = Shoot::share.Get();
    return shoot ? shoot->GetTransform().Position() : pf::Vector3::Zero();
}

void EffectManager::PlayRandomGoalParticleEffect() {
    if (NewSoundManager* sound = NewSoundManager::share.Get())
        sound->ShotSoundSFX(SOUND_NAME::InGame_FireCracker);
    // The cap of 5 keeps the gold burst at entry 5 out of the celebration: a list of 6 lights
    // entries 0 to 4, a list of 3 lights all three.
    const std::size_t n = std::min<std::size_t>(5, EffectObjectList.size());
    for (std::size_t i = 0; i < n; ++i)
        ShortcutExtensions::SetActiveSelf(EffectObjectList[i].Get(), true);
}

void EffectManager::PlayBonusGoldEffect() {
    pf::SceneObject* burst = EffectObjectList.size() > 5 ? EffectObjectList[5].Get() : nullptr;
    if (!burst) {
        Debug::Log("PlayBonusGoldEffect : no gold burst");
        return;
    }
    pf::Engine& engine = GetEngine();
    // The scene object supplies only its name here; the copy is made from the template registered
    // under that name, and the scene object itself stays as it was.
    pf::SceneObject* copy = CopyEffect(engine, engine.GetTemplate(burst->Name()), RootShotEffectTrans.Get());
    if (!copy) return;
    // Set after CopyEffect, which leaves the copy at its parent's origin; the world position moves
    // it to the ball while it stays a child of the root.
    copy->GetTransform().SetPosition(BallPosition());
    copy->SetActive(true);
}

pf::Transform* EffectManager::CloneGateEffect(const std::vector<pf::Template>& list, pf::Transform* target) {
    pf::SceneObject* copy = CopyRandomEffect(GetEngine(), list, target);
    if (!copy) return nullptr;
    // The copy is handed over switched off, and the caller switches it on when the gate needs it.
    // It is also noted for the next reset, so the returned pointer must not be used after
    // ResetDestroyAllEffectList.
    copy->SetActive(false);
    ResetDestroyEffectList.emplace_back(&copy->GetTransform());
    return &copy->GetTransform();
}

pf::Transform* EffectManager::CloneGoalPathLineEffect(pf::Transform* target) {
    pf::Transform* copy = CloneGateEffect(GoalPathLineEffectList, target);
    if (copy) copy->SetLocalScale({LocalCloneScaleSize, LocalCloneScaleSize, LocalCloneScaleSize});
    return copy;
}

pf::Transform* EffectManager::CloneGoalPathLineHitEffect(pf::Transform* target) {
    return CloneGateEffect(GoalPathLineHitEffectList, target);
}

void EffectManager::SetGoalEffect(Area, Area, eTarget, eTarget, eBonusMode) {
    csStatic* hub = csStatic::instance.Get();
    if (hub && hub->Mode == eMode::Bonus) return;
    if (GoalInEffectList.empty()) return;
    // Drawn once, before the loop, so that the left and right squibs are the same effect.
    const pf::Template squib = PickEffect(GoalInEffectList);
    for (pf::Transform* root : {RootLeftSquibPos.Get(), RootRightSquibPos.Get()}) {
        pf::SceneObject* copy = CopyEffect(GetEngine(), squib, root);
        if (!copy) continue;
        copy->SetActive(true);
        ResetDestroyEffectList.emplace_back(&copy->GetTransform());
    }
}

void EffectManager::BallChangeEffect(int) {
    Shoot* shoot = Shoot::share.Get();
    // While IsShoot() holds, no effect is made; without a Shoot the effect still plays, at the
    // world origin.
    if (shoot && shoot->IsShoot()) return;
    pf::SceneObject* copy = CopyRandomEffect(GetEngine(), BallChangeEffectList, RootShotEffectTrans.Get());
    if (!copy) return;
    copy->GetTransform().SetPosition(BallPosition());
    copy->SetActive(true);
    ResetDestroyEffectList.emplace_back(&copy->GetTransform());
}

void EffectManager::PlaySquibEffect() {
    if (SquibLeftEffectList.empty()) return;
    // The index comes from the left list alone, and the right list may be shorter: with 3 left and
    // 2 right entries, index 2 lights only the left squib.
    m_SquibRandomIndex = GetEngine().Rand().Range(0, static_cast<int>(SquibLeftEffectList.size()));
    const auto i = static_cast<std::size_t>(m_SquibRandomIndex);
    ShortcutExtensions::SetActiveSelf(SquibLeftEffectList[i].Get(), true);
    if (i < SquibRightEffectList.size())
        ShortcutExtensions::SetActiveSelf(SquibRightEffectList[i].Get(), true);
}

void EffectManager::StopAllSquibEffect() {
    // A negative index means no squib pair is remembered as lit, so a repeated call does nothing.
    if (m_SquibRandomIndex < 0) return;
    const auto i = static_cast<std::size_t>(m_SquibRandomIndex);
    if (i < SquibLeftEffectList.size())
        ShortcutExtensions::SetActiveSelf(SquibLeftEffectList[i].Get(), false);
    if (i < SquibRightEffectList.size())
        ShortcutExtensions::SetActiveSelf(SquibRightEffectList[i].Get(), false);
    m_SquibRandomIndex = -1;
}

void EffectManager::StopRandomParticleEffect() {
    for (auto& e : EffectObjectList)
        ShortcutExtensions::SetActiveSelf(e.Get(), false);
}

void EffectManager::ResetDestroyAllEffectList() {
    // A copy may already be gone, for instance with its parent, so a handle that yields null is
    // passed over.
    for (auto& t : ResetDestroyEffectList)
        if (pf::Transform* copy = t.Get()) GetEngine().Destroy(copy->Object());
    ResetDestroyEffectList.clear();
}

void EffectManager::ResetAllEffect() {
    StopAllSquibEffect();
    StopRandomParticleEffect();
    ResetDestroyAllEffectList();
}
