// Stage indexes whose bonus mini-game was taken, under "BonusCheck".
#pragma once

#include "data/JsonBaseTemple.h"

#include <vector>

class PlayerBonusData : public JsonBaseTemple {
public:
    std::vector<int> m_PlayerBonusDataList;

    pf::JsonNode GetJson() override;
    ParserResult ParserJson(const pf::JsonNode& node) override;

    bool ISBonusCheck(int stageIndex) const;
    void ResetAllDatas() { m_PlayerBonusDataList.clear(); }
};
