#include "services/sound/SoundServiceLinks.h"

#include "data/PlayerDataManager.h"
#include "services/sound/NewSoundManager.h"
#include "services/sound/SoundManager.h"

std::optional<SoundOptionSwitches> ReadSoundOptionSwitches() {
    PlayerDataManager* data = PlayerDataManager::GetI();
    if (!data) return std::nullopt;
    return SoundOptionSwitches{data->m_PlayerOptionData.ISBGM, data->m_PlayerOptionData.ISEffectSound};
}

// The screen-flow controller and the kick controller are not part of the build
// yet: until then the in-game panel reads as hidden and no collision is heard.
bool IsInGamePanelShown() {
    return false;
}

void JoinBallCollisionSound(NewSoundManager&) {}

void JoinBallCollisionSound(SoundManager&) {}
