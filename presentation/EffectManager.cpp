#include "presentation/EffectManager.h"

#include "foundation/ShortcutExtensions.h"
#include "platform/core/Engine.h"
#include "services/sound/NewSoundManager.h"

#include <algorithm>

void EffectManager::OnWake() {
    for (auto* list : {&EffectObjectList, &SquibLeftEffectList, &SquibRightEffectList})
        for (auto& e : *list)
            ShortcutExtensions::SetActiveSelf(e.Get(), false);
}

void EffectManager::PlayRandomGoalParticleEffect() {
    if (NewSoundManager* sound = NewSoundManager::share.Get())
        sound->ShotSoundSFX(SOUND_NAME::InGame_FireCracker);
    const std::size_t n = std::min<std::size_t>(5, EffectObjectList.size());
    for (std::size_t i = 0; i < n; ++i)
        ShortcutExtensions::SetActiveSelf(EffectObjectList[i].Get(), true);
}

void EffectManager::StopAllSquibEffect() {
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
    for (auto& t : ResetDestroyEffectList)
        if (pf::Transform* copy = t.Get()) GetEngine().Destroy(copy->Object());
    ResetDestroyEffectList.clear();
}

void EffectManager::ResetAllEffect() {
    StopAllSquibEffect();
    StopRandomParticleEffect();
    ResetDestroyAllEffectList();
}
