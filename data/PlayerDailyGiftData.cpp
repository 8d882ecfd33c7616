/*
 * Converts the gift day to and from a one-field JSON object; a failed read returns its error
 * before LastGiftDay is touched.
 */
#include "data/PlayerDailyGiftData.h"

#include "data/RecordFieldReader.h"

pf::JsonNode PlayerDailyGiftData::GetJson() {
    pf::JsonNode o = pf::JsonNode::MakeObject();
    o.Set("LastGiftDay", pf::JsonNode::MakeInt(LastGiftDay));
    return o;
}

ParserResult PlayerDailyGiftData::ParserJson(const pf::JsonNode& node) {
    RecordFieldReader r(node, "DailyGiftLast");
    int day = r.Int("LastGiftDay");
    if (!r.Ok()) return {r.Error()};
    LastGiftDay = day;
    return {};
}
