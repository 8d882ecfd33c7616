/*
 * Builds the five free-gold offers afresh on each call and returns them by value, so the caller
 * owns the strings; only the two download offers receive the link.
 */
#include "data/FreeGoldItemTableData.h"

namespace {

FreeGoldItemTableData Offer(E_FreeGoldItemType type, const char* descript, const char* label,
                            const char* thumb, std::string_view url) {
    // The ribbon and expiry are not set here and keep their defaults, Default and -1 for no
    // expiry.
    FreeGoldItemTableData offer;
    offer.ItemType = type;
    offer.Name = "골드500";
    offer.Descript = descript;
    offer.BTNLabel = label;
    offer.ThumString = thumb;
    offer.DownURL = std::string(url);
    offer.AddGoldCount = 200;
    return offer;
}

} // namespace

std::array<FreeGoldItemTableData, 5> MakeFreeGoldItemTable(std::string_view downloadUrl) {
    using F = E_FreeGoldItemType;
    return {Offer(F::GoogleADMob, "골드500", "U_AD", "img_AD01", {}),
            Offer(F::ADColony, "골드500", "U_AD", "img_AD01", {}),
            Offer(F::Vungle, " 골드500", "U_AD", "img_AD01", {}),
            Offer(F::DownLoad_Type01, "U_게임다운로드보상 골드500", "U_DownLoad", "img_AD02", downloadUrl),
            Offer(F::DownLoad_Type02, "U_게임다운로드보상 골드500", "U_DownLoad", "img_AD02", downloadUrl)};
}
