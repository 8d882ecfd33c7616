/*
 * Stores stage statuses in preferences, five to a key, and answers whether a stage is open. Reads
 * and writes both load the whole group into a static list and pick one slot: index 7 is slot 2 of
 * "stage_1". A write then saves the group back. The static lists are overwritten by the next call.
 */
#include "screens/ScrollPagePanelUI_Com.h"

#include "data/PlayerDataManager.h"
#include "foundation/Debug.h"
#include "foundation/csUtil.h"
#include "platform/log/EngineLog.h"
#include "play/csStatic.h"

namespace {

// Without player data, -1 keeps the comparison in GetMapIndexStat false for every valid index.
int HighestStageReached() {
    PlayerDataManager* data = PlayerDataManager::GetI();
    return data ? data->m_PlayerExtendData.m_LastMaxStageIndex : -1;
}

} // namespace

// On return the list holds exactly RowItemLvsCnt values within the enum's range, so callers can
// index it without a check.
void ScrollPagePanelUI_Com::loadToSt1LisFromPref(const std::string& key, std::vector<int>& list) {
    list.clear();
    const std::string text = csUtil::loadToStringFromPref(key);
    if (text != csUtil::kVacant && !text.empty()) {
        std::string rest;
        if (!csUtil::parsingFromStringToIntList_pref(text, "<i>", list, rest))
            pf::EngineLog::Warning("Stage status " + key +
                                   ": a value is not a number; the rest reads as locked");
        for (int& v : list)
            if (v < static_cast<int>(eLv1Stat::Lock) || v > static_cast<int>(eLv1Stat::None)) {
                pf::EngineLog::Warning("Stage status " + key + ": unknown value " + std::to_string(v) +
                                       " reads as locked");
                v = static_cast<int>(eLv1Stat::Lock);
            }
        if (list.size() > static_cast<std::size_t>(RowItemLvsCnt)) list.resize(RowItemLvsCnt);
        // A short list is padded with Lock; a longer one was cut just above.
        list.resize(RowItemLvsCnt, static_cast<int>(eLv1Stat::Lock));
        return;
    }
    list.assign(RowItemLvsCnt, static_cast<int>(eLv1Stat::Lock));
    if (key == "stage_0") list[0] = static_cast<int>(eLv1Stat::Open);
}

void ScrollPagePanelUI_Com::saveToSt1PrefFromList(const std::vector<int>& list, const std::string& key) {
    csUtil::saveStringToPref(key, csUtil::convertToStringFromIntList_pref(list));
}

eLv1Stat ScrollPagePanelUI_Com::GetMapIndexStat(int index) {
    if (index < 0) {
        Debug::LogError("Scroll GetmpMapIndex Stat : {0}", index);
        return eLv1Stat::Lock;
    }
    loadToSt1LisFromPref(GroupKey(index), m_GetMapIndexStatList);
    const auto v =
        static_cast<eLv1Stat>(m_GetMapIndexStatList[static_cast<std::size_t>(index % RowItemLvsCnt)]);
    if (v != eLv1Stat::Lock) return v;
    // The comparison is strict: with 7 as the highest stage, a stored Lock reads as Open for 6 but
    // stays Lock for 7.
    return index < HighestStageReached() ? eLv1Stat::Open : eLv1Stat::Lock;
}

void ScrollPagePanelUI_Com::SetAttributeCurrentLevelInStageIndex(int index, eLv1Stat st) {
    if (index < 0) {
        pf::EngineLog::Warning("Stage status: no stage " + std::to_string(index) + " to write");
        return;
    }
    const std::string key = GroupKey(index);
    // Loading first preserves the other four stages, though values that were unreadable are saved
    // back as Lock.
    loadToSt1LisFromPref(key, st1List);
    st1List[static_cast<std::size_t>(index % RowItemLvsCnt)] = static_cast<int>(st);
    saveToSt1PrefFromList(st1List, key);
}

void ScrollPagePanelUI_Com::setAttributeCurrentLevelInCurrentPage(eLv1Stat st) {
    if (csStatic* hub = csStatic::instance.Get())
        SetAttributeCurrentLevelInStageIndex(hub->curLevelIndex, st);
}

void ScrollPagePanelUI_Com::setAttributeNextLevelInCurrentPage(eLv1Stat st) {
    // The next stage may fall in another group: after index 4 comes 5, which is slot 0 of
    // "stage_1".
    if (csStatic* hub = csStatic::instance.Get())
        SetAttributeCurrentLevelInStageIndex(hub->curLevelIndex + 1, st);
}
