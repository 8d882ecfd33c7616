/*
 * Loads, saves and changes the player's records over a key-value store. On a load, a readable
 * record fills its member, a missing one usually writes defaults, and an unreadable one is copied
 * to a backup key and listed in m_HeldKeys. SaveAllPlayerData skips held keys, while a direct save
 * of one record replaces its stored text and releases the key. The rule methods change records in
 * memory and then call the matching save. A store and a random source must be bound, or supplied
 * by a subclass, before loading.
 */
#include "data/PlayerDataStore.h"

#include "data/LocalDate.h"
#include "foundation/Debug.h"
#include "platform/format/JsonCompressed.h"
#include "platform/format/JsonText.h"
#include "platform/log/EngineLog.h"
#include "platform/math/Random.h"
#include "platform/storage/KeyValueStore.h"

#include <cassert>
#include <climits>

namespace {
// The stars are the largest record: 1,000 stages decompress to about 5 KB.
pf::JsonReadLimits StarLimits() {
    pf::JsonReadLimits limits;
    // 4 << 20 is 4 MiB, hundreds of times the expected size, yet it still bounds what a damaged
    // text can expand to.
    limits.maxDecompressedBytes = 4u << 20;
    return limits;
}
} // namespace

pf::KeyValueStore& PlayerDataStore::KeyStore() {
    // A subclass that overrides this, as PlayerDataManager does, needs no Bind.
    assert(m_Store && "PlayerDataStore used before Bind");
    return *m_Store;
}

pf::Random& PlayerDataStore::RandomSource() {
    assert(m_Random && "PlayerDataStore used before Bind");
    return *m_Random;
}

// Wires the record again at each call, so its store pointer follows a later Bind. The callback
// looks at m_Hooks when it fires, so a hook filled in after this call is still used.
PlayerExtendData& PlayerDataStore::Extend() {
    m_PlayerExtendData.m_Store = &KeyStore();
    m_PlayerExtendData.m_OnNewMaxStage = [this](int max) {
        if (m_Hooks.reportMaxStage) m_Hooks.reportMaxStage(max);
    };
    return m_PlayerExtendData;
}

// --- loading ---------------------------------------------------------------

std::optional<std::string> PlayerDataStore::ReadStoredText(std::string_view key) {
    pf::KeyValueStore& store = KeyStore();
    // A key holding an integer reads as either fallback; two different ones tell it apart.
    std::string a = store.GetString(key, "\x01");
    if (a != "\x01") return a;
    // A text that really equals the first fallback comes back unchanged here and is returned; an
    // integer gives the second fallback and ends as nullopt.
    std::string b = store.GetString(key, "\x02");
    if (b != "\x02") return b;
    return std::nullopt;
}

// Copies the unreadable value to the backup key, replacing an earlier backup, and marks the key as
// held so that SaveAllPlayerData does not overwrite the original.
void PlayerDataStore::KeepAside(std::string_view key, const std::string& text, const std::string& why) {
    pf::EngineLog::Warning("Saved record \"" + std::string(key) + "\" cannot be read (" + why +
                           "); kept under \"" + BackupKey(key) + "\" and left as it is until it changes");
    // Not flushed here; LoadAllPlayerData flushes once at its end when a key is held.
    KeyStore().SetString(BackupKey(key), text);
    m_HeldKeys.insert(std::string(key));
}

// The result tells the caller what to do next: write defaults for Missing, keep the record for
// Loaded, and for Unreadable set defaults in memory without saving them.
PlayerDataStore::Stored PlayerDataStore::LoadJsonRecord(std::string_view key, JsonBaseTemple& record) {
    pf::KeyValueStore& store = KeyStore();
    if (!store.HasKey(key)) return Stored::Missing;
    std::optional<std::string> text = ReadStoredText(key);
    if (!text) {
        KeepAside(key, std::to_string(store.GetInt(key)), "an integer, not a text");
        return Stored::Unreadable;
    }
    pf::JsonReadResult parsed = pf::ParseJsonText(*text);
    std::string why = parsed.error;
    // A parse can succeed and still give no node; this reason keeps the dereference below from
    // being reached.
    if (parsed.Ok() && !parsed.node) why = "no JSON object";
    if (why.empty()) {
        ParserResult result = record.ParserJson(*parsed.node);
        if (result.Ok()) return Stored::Loaded;
        why = result.error;
    }
    KeepAside(key, *text, why);
    return Stored::Unreadable;
}

void PlayerDataStore::LoadDailyGift() {
    pf::KeyValueStore& store = KeyStore();
    // Without a stored day nothing is written, and LastGiftDay keeps its value in memory.
    if (!store.HasKey(kGiftDayKey)) return;
    // A stored integer reads the same with both fallbacks, even 0 or INT_MIN, while a text gives
    // INT_MIN and then INT_MAX.
    int low = store.GetInt(kGiftDayKey, INT_MIN);
    if (low == store.GetInt(kGiftDayKey, INT_MAX)) {
        m_PlayerDailyGiftData.LastGiftDay = low;
        return;
    }
    KeepAside(kGiftDayKey, ReadStoredText(kGiftDayKey).value_or(""), "a text, not an integer");
}

// Tries the compressed key first and the plain text copy second. With neither key present, it
// writes both from the record in memory.
void PlayerDataStore::LoadStars() {
    pf::KeyValueStore& store = KeyStore();
    bool hasPacked = store.HasKey(kStarsKey);
    bool hasText = store.HasKey(kStarsTextKey);
    if (!hasPacked && !hasText) {
        SavePlayerStageCompleteInfo(false);
        return;
    }
    if (hasPacked) {
        std::optional<std::string> text = ReadStoredText(kStarsKey);
        std::string why = "an integer, not a text";
        if (text) {
            pf::JsonReadResult read = pf::ReadJsonCompressed(*text, StarLimits());
            why = read.error;
            if (read.Ok()) {
                ParserResult result = m_PlayerStageCompleteInfoData.ParserJson(*read.node);
                // A good packed record ends the load here, so the text copy is not consulted.
                if (result.Ok()) return;
                why = result.error;
            }
        }
        KeepAside(kStarsKey, text.value_or(std::to_string(store.GetInt(kStarsKey))), why);
    }
    // The text copy is the fallback.
    m_HeldKeys.insert(std::string(kStarsKey));
    // Parsed into a separate record, so a text copy that fails as well leaves the stars in memory
    // untouched.
    PlayerStageCompleteInfoData copy;
    Stored fromText = hasText ? LoadJsonRecord(kStarsTextKey, copy) : Stored::Missing;
    if (fromText == Stored::Loaded) {
        // The restored stars are in memory only; the packed key stays held until
        // SavePlayerStageCompleteInfo rewrites both keys.
        m_PlayerStageCompleteInfoData = std::move(copy);
        pf::EngineLog::Warning("Stars restored from \"" + std::string(kStarsTextKey) + "\"");
    }
}

// Fills in absent skill counts with 3; a count already stored, 0 included, is kept.
void PlayerDataStore::EnsureSkillKeys() {
    pf::KeyValueStore& store = KeyStore();
    for (const char* key : {PlayerExtendData::kSkillFireShoot, PlayerExtendData::kSkillBigBall,
                            PlayerExtendData::kSkillScore2X})
        if (!store.HasKey(key)) store.SetInt(key, 3);
}

// Loading comes first because the stage-map page is worked out from the loaded highest stage.
void PlayerDataStore::InitSettingPlayerDataManager() {
    LoadAllPlayerData(true);
    SettingLastMaxPage();
}

void PlayerDataStore::LoadAllPlayerData(bool withOptions) {
    // Each load judges the keys afresh; an old entry would make SaveAllPlayerData skip a record
    // that now reads well.
    m_HeldKeys.clear();

    if (LoadJsonRecord(kBonusKey, m_PlayerBonusData) == Stored::Missing) SaveBonusData(false);

    switch (LoadJsonRecord(kInfoKey, m_PlayerInfoData)) {
    case Stored::Loaded:
        break;
    case Stored::Missing:
        m_PlayerInfoData.InitSettingPlayerNInfoData(RandomSource());
        SavePlayerInfoData(false);
        break;
    // Defaults go to memory only here, since a save would overwrite the held text.
    case Stored::Unreadable:
        m_PlayerInfoData.InitSettingPlayerNInfoData(RandomSource());
        break;
    }

    switch (LoadJsonRecord(kOwnershipKey, m_PlayerBallNMemberData)) {
    case Stored::Loaded:
        break;
    case Stored::Missing:
        m_PlayerBallNMemberData.InitAddDefaultBallNMemberData();
        SavePlayerBallNMemberData(true);
        break;
    case Stored::Unreadable:
        m_PlayerBallNMemberData.InitAddDefaultBallNMemberData();
        break;
    }

    LoadDailyGift();

    if (withOptions) {
        switch (LoadJsonRecord(kOptionKey, m_PlayerOptionData)) {
        case Stored::Loaded:
            break;
        case Stored::Missing:
            // The device language only seeds a missing or unreadable option record; a loaded
            // choice stands.
            if (m_Hooks.deviceLanguage) m_PlayerOptionData.LangueType = m_Hooks.deviceLanguage();
            SaveOptionDatas(true);
            break;
        case Stored::Unreadable:
            m_PlayerOptionData = PlayerOptionData();
            if (m_Hooks.deviceLanguage) m_PlayerOptionData.LangueType = m_Hooks.deviceLanguage();
            break;
        }
        // Runs after all three outcomes, so the language and sound services match whatever options
        // ended up in memory.
        UpdateLoadOption();
    }

    switch (LoadJsonRecord(kExtendKey, Extend())) {
    case Stored::Loaded:
        break;
    case Stored::Missing:
        SavePlayerExtendData(true);
        break;
    case Stored::Unreadable:
        m_PlayerExtendData.ResetAllDatas();
        // Skill counts have integer keys of their own, outside the record's JSON text, so they are
        // completed separately.
        EnsureSkillKeys();
        break;
    }
    // Needs the highest stage, so it follows the extend record's load.
    UpdateLastStageADVLowCount();

    switch (LoadJsonRecord(kMultiKey, m_MyPlayerMultiInfoData)) {
    case Stored::Loaded:
        break;
    case Stored::Missing:
        SaveMultiPlayerInfoData(true);
        break;
    case Stored::Unreadable:
        m_MyPlayerMultiInfoData = MultiPlayerInfoData();
        break;
    }

    LoadStars();
    if (!m_HeldKeys.empty()) KeyStore().Flush(); // the backups
}

// --- saving ----------------------------------------------------------------

void PlayerDataStore::WriteRecord(std::string_view key, JsonBaseTemple& record, bool flush) {
    pf::KeyValueStore& store = KeyStore();
    store.SetString(key, pf::WriteJsonText(record.GetJson()));
    // The unreadable text has just been replaced, so the key is released. std::less<> lets find
    // take a string_view, and erasing by iterator needs no std::string.
    if (auto it = m_HeldKeys.find(key); it != m_HeldKeys.end()) m_HeldKeys.erase(it);
    if (flush) store.Flush();
}

void PlayerDataStore::SaveBonusData(bool flush) {
    WriteRecord(kBonusKey, m_PlayerBonusData, flush);
}
void PlayerDataStore::SavePlayerInfoData(bool flush) {
    WriteRecord(kInfoKey, m_PlayerInfoData, flush);
}
void PlayerDataStore::SavePlayerBallNMemberData(bool flush) {
    WriteRecord(kOwnershipKey, m_PlayerBallNMemberData, flush);
}
void PlayerDataStore::SaveOptionDatas(bool flush) {
    WriteRecord(kOptionKey, m_PlayerOptionData, flush);
}
void PlayerDataStore::SavePlayerExtendData(bool flush) {
    WriteRecord(kExtendKey, Extend(), flush);
}
void PlayerDataStore::SaveMultiPlayerInfoData(bool flush) {
    WriteRecord(kMultiKey, m_MyPlayerMultiInfoData, flush);
}

// The gift day is stored as a plain integer, so this bypasses WriteRecord and has to release the
// held key itself.
void PlayerDataStore::SaveDailyGiftData(bool flush) {
    pf::KeyValueStore& store = KeyStore();
    store.SetInt(kGiftDayKey, m_PlayerDailyGiftData.LastGiftDay);
    if (auto it = m_HeldKeys.find(kGiftDayKey); it != m_HeldKeys.end()) m_HeldKeys.erase(it);
    if (flush) store.Flush();
}

// Both keys are written from one tree, so the fallback copy carries the same stars as the packed
// one. The argument is ignored and the store is flushed either way.
void PlayerDataStore::SavePlayerStageCompleteInfo(bool) {
    pf::KeyValueStore& store = KeyStore();
    pf::JsonNode tree = m_PlayerStageCompleteInfoData.GetJson();
    store.SetString(kStarsKey, pf::WriteJsonCompressed(tree));
    store.SetString(kStarsTextKey, pf::WriteJsonText(tree));
    if (auto it = m_HeldKeys.find(kStarsKey); it != m_HeldKeys.end()) m_HeldKeys.erase(it);
    store.Flush(); // stars are flushed like every other change
}

void PlayerDataStore::SaveAllPlayerData(bool flush) {
    // A record still held after a failed read keeps its stored text.
    auto held = [this](std::string_view key) { return m_HeldKeys.count(key) > 0; };
    if (!held(kBonusKey)) SaveBonusData(false);
    if (!held(kInfoKey)) SavePlayerInfoData(false);
    if (!held(kOwnershipKey)) SavePlayerBallNMemberData(false);
    if (!held(kGiftDayKey)) SaveDailyGiftData(false);
    if (!held(kOptionKey)) SaveOptionDatas(false);
    if (!held(kExtendKey)) SavePlayerExtendData(false);
    if (!held(kMultiKey)) SaveMultiPlayerInfoData(false);
    // Writing the stars flushes the store even when flush is false; with the stars held, only the
    // line below can flush.
    if (!held(kStarsKey)) SavePlayerStageCompleteInfo(false);
    if (flush) KeyStore().Flush();
}

// Saves nothing itself, so a save has to follow for the cleared records to reach their keys. The
// options are left out and keep their values.
void PlayerDataStore::ResetAllPlayerDatas() {
    m_PlayerBonusData.ResetAllDatas();
    m_PlayerInfoData.ResetAllDatas();
    m_PlayerBallNMemberData.ResetAllDatas();
    m_PlayerDailyGiftData.ResetAllDatas();
    m_PlayerExtendData.ResetAllDatas();
    m_MyPlayerMultiInfoData.ResetAllDatas();
    m_PlayerStageCompleteInfoData.ResetAllDatas();
}

// --- rules -----------------------------------------------------------------

void PlayerDataStore::AddNSubGold(int amount, bool flush) {
    // The sum is taken in long long so that a large amount cannot overflow int before the
    // clamping.
    long long sum = static_cast<long long>(m_PlayerInfoData.Gold) + amount;
    if (sum >= PlayerInfoData::kMaxGold) {
        m_PlayerInfoData.Gold = PlayerInfoData::kMaxGold;
    } else if (sum < 0) {
        // Gold 50 with amount -80 sums to -30: the gold ends at 0, the shortfall is logged and the
        // result is still saved. TryPayGold refuses such a payment instead.
        m_PlayerInfoData.Gold = 0;
        Debug::LogErrorFormat("Minus Gold : {0}", amount);
    } else {
        m_PlayerInfoData.Gold = static_cast<int>(sum);
    }
    SavePlayerInfoData(flush);
}

bool PlayerDataStore::TryPayGold(int price, bool flush) {
    // A negative price is refused because -price would then add gold. A price equal to the gold is
    // accepted and leaves 0.
    if (price < 0 || m_PlayerInfoData.Gold < price) return false;
    AddNSubGold(-price, flush);
    return true;
}

E_PurchaseResult PlayerDataStore::TryBuyBallData(E_BallItemType ball, int price) {
    // All refusals come before or inside TryPayGold, so a failed purchase costs nothing. As
    // ownership is checked before paying, AddBallData cannot take its duplicate path after the
    // gold is gone.
    if (!IsEnumMember(ball) || ball == E_BallItemType::Max || price < 0) return E_PurchaseResult::Invalid;
    if (m_PlayerBallNMemberData.HasBallType(ball)) return E_PurchaseResult::AlreadyOwned;
    if (!TryPayGold(price, true)) return E_PurchaseResult::NotEnoughGold;
    AddBallData(ball);
    return E_PurchaseResult::Success;
}

// Keeps the order of TryBuyBallData: validity, ownership, payment, then the grant.
E_PurchaseResult PlayerDataStore::TryBuyMemberData(E_MemberItemType kind, int price) {
    if (!IsEnumMember(kind) || kind == E_MemberItemType::Max || price < 0) return E_PurchaseResult::Invalid;
    if (m_PlayerBallNMemberData.HasMemberType(kind)) return E_PurchaseResult::AlreadyOwned;
    if (!TryPayGold(price, true)) return E_PurchaseResult::NotEnoughGold;
    AddMemberData(kind);
    return E_PurchaseResult::Success;
}

E_PurchaseResult PlayerDataStore::TryBuySkill(std::string_view skillKey, int price) {
    // The text is used directly as a store key, so anything but the three skill keys is refused;
    // otherwise a purchase could overwrite another record.
    if (skillKey != PlayerExtendData::kSkillFireShoot && skillKey != PlayerExtendData::kSkillScore2X &&
        skillKey != PlayerExtendData::kSkillBigBall)
        return E_PurchaseResult::Invalid;
    if (!TryPayGold(price, true)) return E_PurchaseResult::NotEnoughGold;
    // Sets the count and does not add to it: 0 and 2 both become 3. The save below flushes this
    // key too.
    KeyStore().SetInt(skillKey, 3);
    SavePlayerExtendData(true);
    return E_PurchaseResult::Success;
}

void PlayerDataStore::AddEXP(int amount, bool flush) {
    // The wider type lets the sum pass the int limits before it is clamped: INT_MAX plus 10 stays
    // INT_MAX.
    long long sum = static_cast<long long>(m_PlayerInfoData.EXP()) + amount;
    if (sum > INT_MAX) sum = INT_MAX;
    if (sum < INT_MIN) sum = INT_MIN;
    m_PlayerInfoData.SetEXP(static_cast<int>(sum));
    SavePlayerInfoData(flush);
}

int PlayerDataStore::GetStageStarCount(int stageId) const {
    return m_PlayerStageCompleteInfoData.GetStageInfoDataAt(stageId);
}

void PlayerDataStore::SetStageStarCount(int stageId, int stars, bool save) {
    // The save depends on the result of SetStageInfoDataAt, so when it returns false nothing is
    // written, whatever save says.
    if (m_PlayerStageCompleteInfoData.SetStageInfoDataAt(stageId, stars) && save)
        SavePlayerStageCompleteInfo();
}

// With the divisor at 10, stage 20 is open until it is in the bonus list, and 25 is not. Stage 0
// needs its own test because 0 % 10 is 0, and the divisor is tested before it is used so that 0
// cannot divide.
bool PlayerDataStore::ISBonusOpenCheck(int stageIndex) const {
    return stageIndex > 0 && m_BonusCheckDiv > 0 && stageIndex % m_BonusCheckDiv == 0 &&
           !m_PlayerBonusData.ISBonusCheck(stageIndex);
}

void PlayerDataStore::SetBonusCheck(int stageIndex, bool save) {
    // Keeps each index in the list once; a repeat is logged and nothing is saved.
    if (m_PlayerBonusData.ISBonusCheck(stageIndex)) {
        Debug::LogErrorFormat("SetBonus Check Fail : {0}", stageIndex);
        return;
    }
    m_PlayerBonusData.m_PlayerBonusDataList.push_back(stageIndex);
    if (save) SaveBonusData(true);
}

std::int64_t PlayerDataStore::NowTicks() const {
    // -1 stands for a missing clock; TodayYmd passes it on, and ISLastGiftData then sees a
    // negative day.
    return m_Hooks.localNowTicks ? m_Hooks.localNowTicks() : -1;
}

int PlayerDataStore::TodayYmd() const {
    return YmdFromTicks(NowTicks());
}

// True means that today's gift can still be taken. Without a clock the answer is false.
bool PlayerDataStore::ISLastGiftData() const {
    int today = TodayYmd();
    if (today < 0) {
        pf::EngineLog::Warning("Daily gift: no local clock");
        return false;
    }
    // Year, month and day run from high to low digits, so plain comparison follows the calendar:
    // an ending of 0131 is below 0201. A day of 0 is below any real date, and a clock set back
    // opens no gift.
    return m_PlayerDailyGiftData.LastGiftDay < today;
}

void PlayerDataStore::SettingLastMaxPage() {
    // Nine indexes share a map page: index 20 gives page 2. At 0 or below the hook is not called
    // and the page stays as it is.
    if (m_PlayerExtendData.m_LastMaxStageIndex > 0 && m_Hooks.setStageMapPage)
        m_Hooks.setStageMapPage(m_PlayerExtendData.m_LastMaxStageIndex / 9);
}

void PlayerDataStore::UpdateLastStageADVLowCount() {
    int max = m_PlayerExtendData.m_LastMaxStageIndex;
    // Four indexes share a row, so 7 gives 1. Negative values are caught first because integer
    // division turns -1 / 4 into 0, which would look like the first row.
    m_LastStageADVRowCollum = max < 0 ? -1 : max / 4;
}

int PlayerDataStore::GetLastStageLowCount() {
    m_LastStageADVRowCollum = m_PlayerExtendData.m_LastMaxStageIndex / 4;
    return m_LastStageADVRowCollum;
}

// Hands the options in memory to the language and sound services; it saves nothing, and an unset
// hook is skipped on its own.
void PlayerDataStore::UpdateLoadOption() {
    if (m_Hooks.setChangeLanguage) m_Hooks.setChangeLanguage(m_PlayerOptionData.LangueType);
    if (m_Hooks.applySoundSwitches)
        m_Hooks.applySoundSwitches(m_PlayerOptionData.ISBGM, m_PlayerOptionData.ISEffectSound);
}
