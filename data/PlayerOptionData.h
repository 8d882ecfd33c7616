// Interface language, music and sound effects, under "OptionD".
#pragma once

#include "data/E_ContryType.h"
#include "data/JsonBaseTemple.h"

// Keeps the default options as member initialisers, which ResetAllDatas relies on when it assigns
// a newly constructed object.
class PlayerOptionData : public JsonBaseTemple {
public:
    E_ContryType LangueType = E_ContryType::Korea;
    bool ISBGM = true;
    bool ISEffectSound = true;

    pf::JsonNode GetJson() override;
    ParserResult ParserJson(const pf::JsonNode& node) override;
    void ResetAllDatas() { *this = PlayerOptionData(); }
};
