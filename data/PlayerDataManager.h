// The scene component that owns the player's saved data: a PlayerDataStore over
// the engine's key-value store and random source. The scene builder fills
// m_Hooks; the root start manager calls InitSettingPlayerDataManager.
#pragma once

#include "data/PlayerDataStore.h"
#include "foundation/Singleton_Mono.h"

class PlayerDataManager : public Singleton_Mono<PlayerDataManager>, public PlayerDataStore {
protected:
    pf::KeyValueStore& KeyStore() override { return GetEngine().Store(); }
    pf::Random& RandomSource() override { return GetEngine().Rand(); }
};
