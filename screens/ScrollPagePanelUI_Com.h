// The lobby's stage map, and in static operations the per-stage status store:
// one key "stage_" + group per five stages, saying which stages may be entered.
//
// Incomplete: the map panel (its recycling list of stage buttons, scrolling,
// banner and help buttons) comes with the stage-map feature; the status store
// is whole.
#pragma once

#include "platform/core/Component.h"
#include "screens/eLv1Stat.h"

#include <string>
#include <vector>

class ScrollPagePanelUI_Com : public pf::Component {
public:
    static constexpr int RowItemLvsCnt = 5;
    static inline std::vector<int> m_GetMapIndexStatList;
    static inline std::vector<int> st1List;

    static std::string GroupKey(int index) { return "stage_" + std::to_string(index / RowItemLvsCnt); }

    // The status of a stage index: the stored value, and `Open` for a stored
    // `Lock` below the highest stage reached.
    static eLv1Stat GetMapIndexStat(int index);
    static void SetAttributeCurrentLevelInStageIndex(int index, eLv1Stat st);
    static void setAttributeCurrentLevelInCurrentPage(eLv1Stat st);
    static void setAttributeNextLevelInCurrentPage(eLv1Stat st);
    // Clears the list and fills it from the key: five values, stage 1 `Open` when nothing is stored.
    static void loadToSt1LisFromPref(const std::string& key, std::vector<int>& list);
    static void saveToSt1PrefFromList(const std::vector<int>& list, const std::string& key);
};
