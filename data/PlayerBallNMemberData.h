// Owned and selected balls and team-member kinds under "BallNMemberData",
// stored by name, owned lists in order of gain.
#pragma once

#include "data/E_BallItemType.h"
#include "data/E_MemberItemType.h"
#include "data/JsonBaseTemple.h"

#include <vector>

class PlayerBallNMemberData : public JsonBaseTemple {
public:
    E_BallItemType SelectBallType = E_BallItemType::Santiago;
    E_MemberItemType SelectMemberType = E_MemberItemType::Brastow;
    std::vector<E_BallItemType> BallAllItemTypeList;
    std::vector<E_MemberItemType> MemberItemTypeList;

    pf::JsonNode GetJson() override;
    // A name outside its enumeration fails the whole read.
    ParserResult ParserJson(const pf::JsonNode& node) override;

    // Owns Santiago, TelStar, Brastow and Calvandi; selects Santiago and Brastow.
    void InitAddDefaultBallNMemberData();
    void ResetAllDatas() { InitAddDefaultBallNMemberData(); }

    bool ISSelectBallType(E_BallItemType type) const { return SelectBallType == type; }
    bool ISSelectMemberType(E_MemberItemType kind) const { return SelectMemberType == kind; }
    bool HasBallType(E_BallItemType type) const;
    bool HasMemberType(E_MemberItemType kind) const;
};
