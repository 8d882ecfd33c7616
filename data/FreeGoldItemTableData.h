// One free-gold offer and the fixed list of five.
#pragma once

#include "data/E_FreeGoldItemType.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

enum class E_PurchaseBeltType : int { Default = 0, Hot = 1, Best = 2 };

struct FreeGoldItemTableData {
    E_FreeGoldItemType ItemType = E_FreeGoldItemType::Max;
    std::string Name;
    std::string Descript;
    std::string ThumString; // sprite name
    std::string BTNLabel;   // button text or text key
    std::string DownURL;
    int AddGoldCount = 0;
    E_PurchaseBeltType PurchaseBeltType = E_PurchaseBeltType::Default; // ribbon of the row
    std::int64_t BuyLimiteTime = -1;                                   // expiry in ticks, negative for none
};

// The five offers in order; the download offers link to `downloadUrl` (a setting).
std::array<FreeGoldItemTableData, 5> MakeFreeGoldItemTable(std::string_view downloadUrl);
