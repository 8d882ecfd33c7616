// Owner of the free-gold offers: a scene singleton that builds the static
// offer array the first time it initialises its item data.
#pragma once

#include "data/FreeGoldItemTableData.h"
#include "foundation/Singleton_Mono.h"

#include <array>
#include <optional>
#include <string>

class PellimorGooglaBillingManager : public Singleton_Mono<PellimorGooglaBillingManager> {
public:
    static inline std::optional<std::array<FreeGoldItemTableData, 5>> FreeGoldItemTableDataArr;

    // The store page of the makers' other apps, set by the scene.
    std::string m_DownLoadURL;

    // Builds the offers once; later calls do nothing.
    void InitItemTableData();

    // The first offer of that kind; none (or no offers built): logged, nothing.
    static const FreeGoldItemTableData* GetFreeItemTableData(E_FreeGoldItemType kind);
};
