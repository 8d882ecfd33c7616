/*
 * Stores the stage indexes as a JSON integer array and tests membership by a linear search; a read
 * replaces the list only after all items were accepted.
 */
#include "data/PlayerBonusData.h"

#include "data/RecordFieldReader.h"
#include "foundation/CoreFN.h"

#include <algorithm>

pf::JsonNode PlayerBonusData::GetJson() {
    pf::JsonNode o = pf::JsonNode::MakeObject();
    o.Set("BonusData", CoreFN::GetJsonIntList(m_PlayerBonusDataList));
    return o;
}

ParserResult PlayerBonusData::ParserJson(const pf::JsonNode& node) {
    RecordFieldReader r(node, "BonusCheck");
    std::vector<int> list;
    if (const pf::JsonNode* items = r.Array("BonusData")) {
        list.reserve(items->Count());
        // A rejected item ends the loop early, and the partial list is dropped below, leaving the
        // one in memory whole.
        for (std::size_t i = 0; i < items->Count() && r.Ok(); ++i)
            list.push_back(r.IntItem(items->At(i), "BonusData"));
    }
    if (!r.Ok()) return {r.Error()};
    m_PlayerBonusDataList = std::move(list);
    return {};
}

bool PlayerBonusData::ISBonusCheck(int stageIndex) const {
    return std::find(m_PlayerBonusDataList.begin(), m_PlayerBonusDataList.end(), stageIndex) !=
           m_PlayerBonusDataList.end();
}
