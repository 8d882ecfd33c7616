// The player's profile under "PlayerInfoData": name, game-services id, partner
// id, level, experience, thumbnail and gold.
#pragma once

#include "data/JsonBaseTemple.h"

#include <string>

namespace pf {
class Random;
}

class PlayerInfoData : public JsonBaseTemple {
public:
    static constexpr int kMaxGold = 2147483637; // gold never goes above this

    std::string PlayerName;
    std::string GoogleID;
    std::string PlayerThumImg;
    std::string HarrowlinID;
    int Gold = 100;
    int m_LV = 1;
    int m_EXP = 0;

    int LV() const { return m_LV; }
    int EXP() const { return m_EXP; }
    // Setting the experience also sets the level to experience / 100.
    void SetEXP(int value) {
        m_EXP = value;
        m_LV = value / 100;
    }

    pf::JsonNode GetJson() override;
    // Gold outside 0..kMaxGold is brought into range.
    ParserResult ParserJson(const pf::JsonNode& node) override;

    // A new player: "Player_" + 999..99998, gold 500, level 1, thumbnail "n_a_uniform".
    void InitSettingPlayerNInfoData(pf::Random& random);
    void ResetAllDatas();
};
