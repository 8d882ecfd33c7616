// The local day of the last daily gift as yyyymmdd. The store keeps the number
// itself under "DailyGiftLast"; the JSON form is not used for storage.
#pragma once

#include "data/JsonBaseTemple.h"

class PlayerDailyGiftData : public JsonBaseTemple {
public:
    int LastGiftDay = 0;

    // Stores today's local date (year * 10000 + month * 100 + day).
    void SetCurrentDay(int todayYmd) { LastGiftDay = todayYmd; }
    void ResetAllDatas() { LastGiftDay = 0; }

    pf::JsonNode GetJson() override;
    ParserResult ParserJson(const pf::JsonNode& node) override;
};
