// The player's saved records and the rules that change them: gold, experience,
// stars, bonus stages, the gift day, ownership and selection, options and the
// in-play skins. Loads every record at start (a record that cannot be read is
// kept aside and does not stop the others), writes defaults for missing keys,
// and writes every change through at once. Plain class over a key-value store;
// PlayerDataManager is its scene component.
#pragma once

#include "data/BallTableData.h"
#include "data/MemberTableData.h"
#include "data/MultiPlayerInfoData.h"
#include "data/PlayerBallNMemberData.h"
#include "data/PlayerBonusData.h"
#include "data/PlayerDailyGiftData.h"
#include "data/PlayerDataHooks.h"
#include "data/PlayerExtendData.h"
#include "data/PlayerInfoData.h"
#include "data/PlayerOptionData.h"
#include "data/PlayerStageCompleteInfoData.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace pf {
class KeyValueStore;
class Random;
} // namespace pf

enum class E_PurchaseResult { Success, NotEnoughGold, AlreadyOwned, Invalid };

class PlayerDataStore {
public:
    // Keys of the key-value store.
    static constexpr std::string_view kBonusKey = "BonusCheck";
    static constexpr std::string_view kInfoKey = "PlayerInfoData";
    static constexpr std::string_view kOwnershipKey = "BallNMemberData";
    static constexpr std::string_view kGiftDayKey = "DailyGiftLast";
    static constexpr std::string_view kOptionKey = "OptionD";
    static constexpr std::string_view kExtendKey = "ExtendData";
    static constexpr std::string_view kMultiKey = "MultiData";
    static constexpr std::string_view kStarsKey = "SComplete";
    static constexpr std::string_view kStarsTextKey = "Test_SComplete";
    // A stored record that cannot be read is copied here before anything else happens.
    static std::string BackupKey(std::string_view key) { return "Backup_" + std::string(key); }

    static inline int AddADVViewGold = 200;
    static inline int AddColonyADVViewGold = 200;
    static inline int AddVungleADVViewGold = 200;

    PlayerDataStore() = default;
    PlayerDataStore(pf::KeyValueStore& store, pf::Random& random) : m_Store(&store), m_Random(&random) {}
    virtual ~PlayerDataStore() = default;
    void Bind(pf::KeyValueStore& store, pf::Random& random) {
        m_Store = &store;
        m_Random = &random;
    }

    PlayerBonusData m_PlayerBonusData;
    PlayerInfoData m_PlayerInfoData;
    PlayerBallNMemberData m_PlayerBallNMemberData;
    E_BallItemType m_InGameInstanceBallType = E_BallItemType::Max;
    bool m_ISInGameUseInstanceBall = false;
    float MemBallSize = 0.04302292f;
    float MemBigBallSize = 0.065f;
    int m_DataVer = 1;
    std::vector<int> m_TempIntList;
    int m_BonusCheckDiv = 10;
    PlayerDailyGiftData m_PlayerDailyGiftData;
    PlayerOptionData m_PlayerOptionData;
    PlayerExtendData m_PlayerExtendData;
    MultiPlayerInfoData m_MyPlayerMultiInfoData;
    PlayerStageCompleteInfoData m_PlayerStageCompleteInfoData;
    int m_LastStageADVRowCollum = -1;

    PlayerDataHooks m_Hooks;

    // --- loading and saving ---
    void InitSettingPlayerDataManager();
    void LoadAllPlayerData(bool withOptions);
    void SaveAllPlayerData(bool flush);
    void SaveBonusData(bool flush);
    void SavePlayerInfoData(bool flush);
    void SavePlayerBallNMemberData(bool flush);
    void SaveDailyGiftData(bool flush);
    void SaveOptionDatas(bool flush);
    void SavePlayerExtendData(bool flush);
    void SaveMultiPlayerInfoData(bool flush);
    // Writes both star keys and flushes.
    void SavePlayerStageCompleteInfo(bool flag = true);
    void ResetAllPlayerDatas();
    // Keys whose stored text could not be read at the last load and has not been
    // replaced since.
    const std::set<std::string, std::less<>>& HeldKeys() const { return m_HeldKeys; }

    // --- rules ---
    // Gold changes by a signed amount and stays within 0..PlayerInfoData::kMaxGold.
    void AddNSubGold(int amount, bool flush);
    // Takes a fee only when the gold covers it; nothing changes otherwise.
    bool TryPayGold(int price, bool flush = true);
    // Takes the price, then grants: gold first, both written through at once.
    E_PurchaseResult TryBuyBallData(E_BallItemType ball, int price);
    E_PurchaseResult TryBuyMemberData(E_MemberItemType kind, int price);
    // Takes the price, then sets the skill's count key to 3 and saves the extend record.
    E_PurchaseResult TryBuySkill(std::string_view skillKey, int price);

    void AddEXP(int amount, bool flush);
    int GetStageStarCount(int stageId) const;
    void SetStageStarCount(int stageId, int stars, bool save);
    bool ISBonusOpenCheck(int stageIndex) const;
    void SetBonusCheck(int stageIndex, bool save);
    bool ISLastGiftData() const;
    // Today's local date as yyyymmdd, or -1 without a clock.
    int TodayYmd() const;
    std::int64_t NowTicks() const;
    void SettingLastMaxPage();
    void UpdateLastStageADVLowCount();
    int GetLastStageLowCount();
    void UpdateLoadOption();
    bool ISHarrowlinUserID() const { return !m_PlayerInfoData.HarrowlinID.empty(); }

    // --- ownership, selection and skins ---
    const BallTableData& GetCurrentBallTableData() const;
    const MemberTableData& GetCurrentMemberTableData() const;
    void AddBallData(E_BallItemType ball);
    void AddMemberData(E_MemberItemType kind);
    void SetSelectBall(E_BallItemType ball);
    void SetSelectMember(E_MemberItemType kind);
    void SetBallSkinChange(E_BallItemType ball);
    void SetMemberSkinChange(E_MemberItemType kind);
    void SetSelectWall();
    void SetInGameInstanceChangeBallType(E_BallItemType ball);
    void SetBigBall();
    void SetRestoreBallType();

    // --- cloud bundle ---
    pf::JsonNode GetJsonPlayerAllGoogleData();
    pf::JsonNode GetAllStageGetJson();
    // Validates the whole bundle first; applies it only when every part is sound.
    ParserResult ParserPlayerAllGoogleData(const pf::JsonNode& bundle, bool save);
    int ParserAllStageGetJson(const pf::JsonNode& node);
    int AllStageCount() const;

protected:
    virtual pf::KeyValueStore& KeyStore();
    virtual pf::Random& RandomSource();

private:
    enum class Stored { Missing, Loaded, Unreadable };
    std::optional<std::string> ReadStoredText(std::string_view key);
    void KeepAside(std::string_view key, const std::string& text, const std::string& why);
    Stored LoadJsonRecord(std::string_view key, JsonBaseTemple& record);
    void LoadDailyGift();
    void LoadStars();
    void WriteRecord(std::string_view key, JsonBaseTemple& record, bool flush);
    PlayerExtendData& Extend();
    void EnsureSkillKeys();

    pf::KeyValueStore* m_Store = nullptr;
    pf::Random* m_Random = nullptr;
    std::set<std::string, std::less<>> m_HeldKeys;
};
