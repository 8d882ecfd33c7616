// Last selected and highest stage index, last save time, and copies of the
// three skill counts (which live under their own keys of the key-value store),
// under "ExtendData".
#pragma once

#include "data/JsonBaseTemple.h"

#include <cstdint>
#include <functional>

namespace pf {
class KeyValueStore;
}

class PlayerExtendData : public JsonBaseTemple {
public:
    static constexpr const char* kSkillFireShoot = "Sk_FireShoot";
    static constexpr const char* kSkillScore2X = "Sk_Score2X";
    static constexpr const char* kSkillBigBall = "Sk_BigBall";

    int m_LastSelectStageIndex = -1;
    int m_LastMaxStageIndex = -1;
    std::int64_t m_LastSaveTime = -1; // local date-time in ticks of 100 ns since year 1

    // Where the skill counts live; set by the owner before GetJson or ParserJson.
    pf::KeyValueStore* m_Store = nullptr;
    // Told about a new highest stage (game-services achievements and leaderboard).
    std::function<void(int maxStageIndex)> m_OnNewMaxStage;

    // Creates any missing skill key with 3, then copies the three counts in.
    pf::JsonNode GetJson() override;
    // Reads the indexes and time, then restores the skill counts into the store.
    ParserResult ParserJson(const pf::JsonNode& node) override;
    // The two halves of ParserJson, so a bundle can be checked before it touches the store.
    ParserResult ReadFields(const pf::JsonNode& node);
    void RestoreSkillCounts();

    void SetCurrentLastTime(std::int64_t nowTicks) { m_LastSaveTime = nowTicks; }
    void SetSelectLastStageIndex(int stageIndex);
    void ResetAllDatas();

private:
    int m_ReadSkillFB = 3;
    int m_ReadSkillDB = 3;
    int m_ReadSkillBB = 3;
};
