/*
 * On waking, starts the player data load if a PlayerDataManager instance exists.
 */
#include "services/startup/RootStartManager.h"

#include "data/PlayerDataManager.h"

void RootStartManager::OnWake() {
    if (PlayerDataManager* data = PlayerDataManager::GetI()) data->InitSettingPlayerDataManager();
}
