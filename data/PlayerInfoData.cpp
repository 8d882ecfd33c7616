/*
 * Saves, loads and resets the player profile. Loading fills a complete copy and moves it into
 * place only when every field was read, so a failed parse leaves the current profile as it was.
 * Level and experience are stored and read independently, without going through SetEXP.
 */
#include "data/PlayerInfoData.h"

#include "data/RecordFieldReader.h"
#include "platform/log/EngineLog.h"
#include "platform/math/Random.h"

#include <algorithm>

pf::JsonNode PlayerInfoData::GetJson() {
    pf::JsonNode o = pf::JsonNode::MakeObject();
    o.Set("PlayerName", pf::JsonNode::MakeText(PlayerName));
    o.Set("GoogleID", pf::JsonNode::MakeText(GoogleID));
    o.Set("HarrowlinID", pf::JsonNode::MakeText(HarrowlinID));
    o.Set("LV", pf::JsonNode::MakeInt(m_LV));
    o.Set("EXP", pf::JsonNode::MakeInt(m_EXP));
    o.Set("ThumImg", pf::JsonNode::MakeText(PlayerThumImg));
    o.Set("Gold", pf::JsonNode::MakeInt(Gold));
    return o;
}

ParserResult PlayerInfoData::ParserJson(const pf::JsonNode& node) {
    RecordFieldReader r(node, "PlayerInfoData");
    PlayerInfoData next = *this;
    next.PlayerName = r.Text("PlayerName");
    next.GoogleID = r.Text("GoogleID");
    next.PlayerThumImg = r.Text("ThumImg");
    next.HarrowlinID = r.Text("HarrowlinID");
    next.m_LV = r.Int("LV");
    next.m_EXP = r.Int("EXP");
    int gold = r.Int("Gold");
    if (!r.Ok()) return {r.Error()};
    // Out-of-range gold does not fail the record: -5 becomes 0, and the change is logged.
    next.Gold = std::clamp(gold, 0, kMaxGold);
    if (next.Gold != gold)
        pf::EngineLog::Warning("PlayerInfoData: gold " + std::to_string(gold) + " brought into range");
    *this = std::move(next);
    return {};
}

void PlayerInfoData::InitSettingPlayerNInfoData(pf::Random& random) {
    PlayerName = "Player_" + std::to_string(random.Range(999, 99999));
    Gold = 500;
    m_LV = 1;
    HarrowlinID.clear();
    m_EXP = 0;
    GoogleID.clear();
    PlayerThumImg = "n_a_uniform";
}

// Keeps the name, ids and thumbnail, and gives 100 gold where a new player gets 500.
void PlayerInfoData::ResetAllDatas() {
    m_EXP = 0;
    Gold = 100;
    m_LV = 1;
}
