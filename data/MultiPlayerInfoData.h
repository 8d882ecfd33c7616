// Multiplayer match counts, bests and the device's language and country, under
// "MultiData". One JSON object serves every write, so "Name" and "ID", once
// written, stay with their last non-empty values.
#pragma once

#include "data/JsonBaseTemple.h"
#include "data/SystemLanguage.h"

#include <string>

class MultiPlayerInfoData : public JsonBaseTemple {
public:
    int VSCount = 0;
    int WinCount = 0;
    int LoseCount = 0;
    int DrawCount = 0;
    int MaxGoalCount = 0;
    int MaxScore = 0;
    double LastGameSec = 0;
    SystemLanguage LanguageType = SystemLanguage::English;
    std::string Language2ISOStr = "en";
    std::string Country2ISOStr = "us";
    std::string PlayerName;
    std::string PlayerID;

    pf::JsonNode GetJson() override;
    ParserResult ParserJson(const pf::JsonNode& node) override;

    void SetMaxScore(int score);
    void SetMaxGoal(int goals);
    void SetCurrentDivceLanguageType(SystemLanguage language, std::string languageCode,
                                     std::string countryCode);
    void ResetAllDatas();

private:
    pf::JsonNode m_JsonData = pf::JsonNode::MakeObject();
};
