// A player data store over a TestStore with a fixed clock and seed.
#pragma once

#include "TestStore.h"

#include "data/LocalDate.h"
#include "data/PlayerDataStore.h"
#include "platform/math/Random.h"

#include <memory>
#include <vector>

struct StoreRig {
    TestStore kv;
    pf::Random random{42};
    PlayerDataStore* store = nullptr;
    std::vector<std::unique_ptr<PlayerDataStore>> stores; // earlier ones stay valid
    int page = -1;
    std::int64_t now = TicksFromYmd(2024, 3, 15) + 36'000'000'000LL; // 10:00 local

    StoreRig() { Fresh(); }

    // A new store object over the same saved data, as at the next start.
    PlayerDataStore& Fresh() {
        stores.push_back(std::make_unique<PlayerDataStore>(kv, random));
        store = stores.back().get();
        store->m_Hooks.localNowTicks = [this] { return now; };
        store->m_Hooks.deviceLanguage = [] { return E_ContryType::English; };
        store->m_Hooks.setStageMapPage = [this](int p) { page = p; };
        return *store;
    }
    PlayerDataStore& Start() {
        Fresh().InitSettingPlayerDataManager();
        return *store;
    }
};
