/*
 * Holds one player's match counts, best results and language, and moves them to and from JSON.
 * GetJson writes the fields into m_JsonData and returns it. ParserJson goes the other way through
 * a RecordFieldReader, building a complete second record before it replaces this one. The key
 * spellings, such as "ContryStr", must stay the same in both methods, or saved values are no
 * longer found.
 */
#include "data/MultiPlayerInfoData.h"

#include "data/RecordFieldReader.h"

pf::JsonNode MultiPlayerInfoData::GetJson() {
    pf::JsonNode& o = m_JsonData;
    o.Set("VS", pf::JsonNode::MakeInt(VSCount));
    o.Set("Win", pf::JsonNode::MakeInt(WinCount));
    o.Set("Lose", pf::JsonNode::MakeInt(LoseCount));
    o.Set("Draw", pf::JsonNode::MakeInt(DrawCount));
    o.Set("MaxGoal", pf::JsonNode::MakeInt(MaxGoalCount));
    o.Set("MaxScore", pf::JsonNode::MakeInt(MaxScore));
    o.Set("LastGameSec", pf::JsonNode::MakeDouble(LastGameSec));
    // A value that is not a member of the enum is written as Unknown, so EnumToName is given
    // members only.
    SystemLanguage language = IsEnumMember(LanguageType) ? LanguageType : SystemLanguage::Unknown;
    o.Set("ContryStr", pf::JsonNode::MakeText(EnumToName(language)));
    o.Set("Language2ISO", pf::JsonNode::MakeText(Language2ISOStr));
    o.Set("Contry2ISO", pf::JsonNode::MakeText(Country2ISOStr));
    if (!PlayerName.empty()) o.Set("Name", pf::JsonNode::MakeText(PlayerName));
    if (!PlayerID.empty()) o.Set("ID", pf::JsonNode::MakeText(PlayerID));
    return o;
}

ParserResult MultiPlayerInfoData::ParserJson(const pf::JsonNode& node) {
    RecordFieldReader r(node, "MultiData");
    // Starting from a copy carries over what is not read below, m_JsonData included.
    MultiPlayerInfoData next = *this;
    next.VSCount = r.Int("VS");
    next.WinCount = r.Int("Win");
    next.LoseCount = r.Int("Lose");
    next.DrawCount = r.Int("Draw");
    next.MaxGoalCount = r.Int("MaxGoal");
    next.MaxScore = r.Int("MaxScore");
    next.LastGameSec = r.DoubleLenient("LastGameSec");
    next.PlayerName = r.Text("Name");
    next.PlayerID = r.Text("ID");
    next.Language2ISOStr = r.Text("Language2ISO");
    next.Country2ISOStr = r.Text("Contry2ISO");
    next.LanguageType = r.Enum("ContryStr", SystemLanguage::Unknown, true);
    // One test after all the reads is enough: on an error `next` is dropped and this record has
    // not been touched.
    if (!r.Ok()) return {r.Error()};
    *this = std::move(next);
    return {};
}

// The best score only rises: with 120 stored, 90 changes nothing and 150 replaces it.
void MultiPlayerInfoData::SetMaxScore(int score) {
    if (score > MaxScore) MaxScore = score;
}

void MultiPlayerInfoData::SetMaxGoal(int goals) {
    if (goals > MaxGoalCount) MaxGoalCount = goals;
}

void MultiPlayerInfoData::SetCurrentDivceLanguageType(SystemLanguage language, std::string languageCode,
                                                      std::string countryCode) {
    LanguageType = language;
    Language2ISOStr = std::move(languageCode);
    Country2ISOStr = std::move(countryCode);
}

void MultiPlayerInfoData::ResetAllDatas() {
    VSCount = WinCount = LoseCount = DrawCount = MaxGoalCount = MaxScore = 0;
    LastGameSec = 0;
    LanguageType = SystemLanguage::Unknown;
    // The codes go back to the word "none", not to empty text.
    Language2ISOStr = "none";
    Country2ISOStr = "none";
    PlayerName.clear();
    PlayerID.clear();
}
