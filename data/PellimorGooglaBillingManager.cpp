/*
 * Builds the free-gold offers once and finds them by kind; the lookup does not build them, so
 * InitItemTableData has to run first.
 */
#include "data/PellimorGooglaBillingManager.h"

#include "foundation/Debug.h"

void PellimorGooglaBillingManager::InitItemTableData() {
    // The array is static, so a second instance finds it built and its own m_DownLoadURL goes
    // unused.
    if (FreeGoldItemTableDataArr) return;
    FreeGoldItemTableDataArr = MakeFreeGoldItemTable(m_DownLoadURL);
}

const FreeGoldItemTableData* PellimorGooglaBillingManager::GetFreeItemTableData(E_FreeGoldItemType kind) {
    if (FreeGoldItemTableDataArr)
        for (const FreeGoldItemTableData& offer : *FreeGoldItemTableDataArr)
            if (offer.ItemType == kind) return &offer;
    Debug::LogErrorFormat("Get FreeGoldTableData Null : {0}", kind);
    return nullptr;
}
