/*
 * Converts the stage progress record to and from JSON and moves the three skill counts between
 * that record and the key-value store. Saving reads the counts straight from the store, while
 * loading parks them in the m_ReadSkill fields until RestoreSkillCounts writes them out.
 * ReadFields must therefore succeed before RestoreSkillCounts runs.
 */
#include "data/PlayerExtendData.h"

#include "data/RecordFieldReader.h"
#include "platform/log/EngineLog.h"
#include "platform/storage/KeyValueStore.h"

pf::JsonNode PlayerExtendData::GetJson() {
    pf::JsonNode o = pf::JsonNode::MakeObject();
    o.Set("LastSelectStageIndex", pf::JsonNode::MakeInt(m_LastSelectStageIndex));
    o.Set("LastMaxStageIndex", pf::JsonNode::MakeInt(m_LastMaxStageIndex));
    o.Set("LastSaveTime", pf::JsonNode::MakeInt(m_LastSaveTime));
    // Without a store the record still carries the indexes and the time but no skill keys, and
    // ReadFields reads missing skill keys as 0.
    if (!m_Store) {
        pf::EngineLog::Error("ExtendData: no key-value store for the skill counts");
        return o;
    }
    for (const char* key : {kSkillFireShoot, kSkillBigBall, kSkillScore2X})
        if (!m_Store->HasKey(key)) m_Store->SetInt(key, 3);
    // The pairing must match RestoreSkillCounts: SkillDB goes with kSkillScore2X and SkillBB with
    // kSkillBigBall, or a save and load would exchange counts.
    o.Set("SkillFB", pf::JsonNode::MakeInt(m_Store->GetInt(kSkillFireShoot)));
    o.Set("SkillDB", pf::JsonNode::MakeInt(m_Store->GetInt(kSkillScore2X)));
    o.Set("SkillBB", pf::JsonNode::MakeInt(m_Store->GetInt(kSkillBigBall)));
    return o;
}

ParserResult PlayerExtendData::ParserJson(const pf::JsonNode& node) {
    ParserResult result = ReadFields(node);
    if (result.Ok()) RestoreSkillCounts();
    return result;
}

ParserResult PlayerExtendData::ReadFields(const pf::JsonNode& node) {
    RecordFieldReader r(node, "ExtendData");
    int select = r.Int("LastSelectStageIndex");
    int max = r.Int("LastMaxStageIndex");
    // A missing or unparsable time gives -1 instead of failing the record.
    std::int64_t saveTime = r.Int64Lenient("LastSaveTime", -1);
    int fire = r.Int("SkillFB");
    int score = r.Int("SkillDB");
    int big = r.Int("SkillBB");
    // Members are assigned only after every read succeeded, so a bad field leaves the previous
    // values whole.
    if (!r.Ok()) return {r.Error()};
    m_LastSelectStageIndex = select;
    m_LastMaxStageIndex = max;
    m_LastSaveTime = saveTime;
    m_ReadSkillFB = fire;
    m_ReadSkillDB = score;
    m_ReadSkillBB = big;
    return {};
}

void PlayerExtendData::RestoreSkillCounts() {
    if (!m_Store) {
        pf::EngineLog::Error("ExtendData: no key-value store for the skill counts");
        return;
    }
    // A count is restored only onto a key this device already holds; a missing key starts at 3.
    const std::pair<const char*, int> skills[] = {
        {kSkillFireShoot, m_ReadSkillFB}, {kSkillScore2X, m_ReadSkillDB}, {kSkillBigBall, m_ReadSkillBB}};
    for (auto [key, count] : skills)
        m_Store->SetInt(key, m_Store->HasKey(key) ? count : 3);
}

void PlayerExtendData::SetSelectLastStageIndex(int stageIndex) {
    m_LastSelectStageIndex = stageIndex;
    // The maximum only rises here: with a maximum of 7, selecting 4 changes just the selection,
    // while selecting 8 stores 8 first and then calls the callback.
    if (stageIndex > m_LastMaxStageIndex) {
        m_LastMaxStageIndex = stageIndex;
        if (m_OnNewMaxStage) m_OnNewMaxStage(stageIndex);
    }
}

// The skill counts in the store and their m_ReadSkill copies are left alone.
void PlayerExtendData::ResetAllDatas() {
    m_LastSelectStageIndex = -1;
    m_LastMaxStageIndex = -1;
    m_LastSaveTime = -1;
}
