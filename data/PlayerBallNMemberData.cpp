/*
 * Converts the ball and member ownership record to and from JSON and answers ownership queries.
 * Kinds travel as enumeration names, and a read fills a separate record that replaces this one
 * only when the reader accepted all of it. The owned lists are vectors searched from the front;
 * the store asks the Has queries before it adds a kind, which keeps duplicates out.
 */
#include "data/PlayerBallNMemberData.h"

#include "data/RecordFieldReader.h"

#include <algorithm>

pf::JsonNode PlayerBallNMemberData::GetJson() {
    pf::JsonNode o = pf::JsonNode::MakeObject();
    o.Set("SelectBall", pf::JsonNode::MakeText(EnumToName(SelectBallType)));
    o.Set("SelectMember", pf::JsonNode::MakeText(EnumToName(SelectMemberType)));
    // Set returns the node held inside o, so names appended through this reference become part of
    // the result.
    pf::JsonNode& balls = o.Set("BallList", pf::JsonNode::MakeArray());
    for (E_BallItemType b : BallAllItemTypeList)
        balls.Append(pf::JsonNode::MakeText(EnumToName(b)));
    pf::JsonNode& members = o.Set("MemberList", pf::JsonNode::MakeArray());
    for (E_MemberItemType m : MemberItemTypeList)
        members.Append(pf::JsonNode::MakeText(EnumToName(m)));
    return o;
}

ParserResult PlayerBallNMemberData::ParserJson(const pf::JsonNode& node) {
    RecordFieldReader r(node, "BallNMemberData");
    PlayerBallNMemberData next;
    next.SelectBallType = r.Enum("SelectBall", E_BallItemType::Santiago);
    next.SelectMemberType = r.Enum("SelectMember", E_MemberItemType::Brastow);
    // The loop ends after the first entry the reader rejects; what was pushed for it is dropped
    // with next at the Ok check.
    if (const pf::JsonNode* balls = r.Array("BallList"))
        for (std::size_t i = 0; i < balls->Count() && r.Ok(); ++i)
            next.BallAllItemTypeList.push_back(r.EnumItem(balls->At(i), "BallList", E_BallItemType::Max));
    if (const pf::JsonNode* members = r.Array("MemberList"))
        for (std::size_t i = 0; i < members->Count() && r.Ok(); ++i)
            next.MemberItemTypeList.push_back(
                r.EnumItem(members->At(i), "MemberList", E_MemberItemType::Max));
    if (!r.Ok()) return {r.Error()};
    *this = std::move(next);
    return {};
}

// Assigns both lists instead of adding to them, so a reset also takes away everything gained
// since. Both selected kinds are in the new lists.
void PlayerBallNMemberData::InitAddDefaultBallNMemberData() {
    BallAllItemTypeList = {E_BallItemType::Santiago, E_BallItemType::TelStar};
    MemberItemTypeList = {E_MemberItemType::Brastow, E_MemberItemType::Calvandi};
    SelectBallType = E_BallItemType::Santiago;
    SelectMemberType = E_MemberItemType::Brastow;
}

bool PlayerBallNMemberData::HasBallType(E_BallItemType type) const {
    return std::find(BallAllItemTypeList.begin(), BallAllItemTypeList.end(), type) !=
           BallAllItemTypeList.end();
}

bool PlayerBallNMemberData::HasMemberType(E_MemberItemType kind) const {
    return std::find(MemberItemTypeList.begin(), MemberItemTypeList.end(), kind) != MemberItemTypeList.end();
}
