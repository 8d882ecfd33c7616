// The cloud bundle: building it from the store and applying one, all or nothing.
#include "data/CloudBundle.h"

#include "data/PlayerDataStore.h"
#include "foundation/csUtil.h"
#include "platform/format/JsonCompressed.h"
#include "platform/format/JsonNumbers.h"
#include "platform/log/EngineLog.h"
#include "platform/storage/KeyValueStore.h"

#include <algorithm>
#include <functional>

namespace {

// Stages are stored in groups of five, so the limit of 2,000 groups covers 10,000 stages.
constexpr int kStatusGroupSize = 5;
constexpr int kMaxStageStatus = 3;

// Building, checking and applying a bundle all take their keys from here, so the three agree:
// group 3 is "stage_3".
std::string StageKey(int group) {
    return "stage_" + std::to_string(group);
}

} // namespace

std::string EncodeCloudBundle(const pf::JsonNode& bundle) {
    return pf::WriteJsonCompressed(bundle);
}

pf::JsonReadResult DecodeCloudBundle(std::string_view text) {
    // Tested before any decoding, so an oversized text costs nothing but this comparison.
    if (text.size() > CloudBundleLimits::kMaxText) {
        pf::JsonReadResult result;
        result.error =
            "Cloud bundle: text larger than " + std::to_string(CloudBundleLimits::kMaxText) + " bytes";
        return result;
    }
    // The remaining bounds are handed to the reader, because depth, node count and decompressed
    // size only show while it works.
    pf::JsonReadLimits limits;
    limits.maxDepth = CloudBundleLimits::kMaxDepth;
    limits.maxNodes = CloudBundleLimits::kMaxNodes;
    limits.maxDecompressedBytes = CloudBundleLimits::kMaxDecompressed;
    return pf::ReadJsonCompressed(text, limits);
}

bool IsStageGroupText(std::string_view text) {
    // Five entries such as "3<i>" take 20 characters, well under the limit.
    if (text.size() > CloudBundleLimits::kMaxStatusText) return false;
    std::vector<int> values;
    std::string rest;
    // A failed parse and leftover text are both refused. "3<i>2<i>0<i>0<i>1<i>" passes, while
    // "3<i>2<i>" parses but fails the count below.
    if (!csUtil::parsingFromStringToIntList_pref(text, "<i>", values, rest) || !rest.empty()) return false;
    if (values.size() != static_cast<std::size_t>(kStatusGroupSize)) return false;
    return std::all_of(values.begin(), values.end(), [](int v) { return v >= 0 && v <= kMaxStageStatus; });
}

// Rounds up so a partly filled last group counts: 12 rows give 2 + 1 = 3 groups, 10 rows give 2.
// Without the hook 1,000 rows are assumed, which is 200 groups.
int PlayerDataStore::AllStageCount() const {
    int rows = m_Hooks.missionRowCount ? m_Hooks.missionRowCount() : 1000;
    if (rows < 0) rows = 0;
    return rows / kStatusGroupSize + (rows % kStatusGroupSize ? 1 : 0);
}

pf::JsonNode PlayerDataStore::GetAllStageGetJson() {
    pf::JsonNode stages = pf::JsonNode::MakeObject();
    int count = AllStageCount();
    stages.Set("AllStageCount", pf::JsonNode::MakeInt(count));
    for (int k = 0; k < count; ++k) {
        std::string text = csUtil::loadToStringFromPref(KeyStore(), StageKey(k));
        // Vacant groups are left out while the count still includes them, so a reader must accept
        // gaps between 0 and the count.
        if (text.empty() || text == csUtil::kVacant) continue;
        stages.Set(StageKey(k), pf::JsonNode::MakeText(std::move(text)));
    }
    return stages;
}

// ParserPlayerAllGoogleData refuses a bundle that lacks any of these entries, so a key added,
// renamed or dropped here must change there too.
pf::JsonNode PlayerDataStore::GetJsonPlayerAllGoogleData() {
    pf::JsonNode bundle = pf::JsonNode::MakeObject();
    bundle.Set("DataVer", pf::JsonNode::MakeInt(m_DataVer));
    bundle.Set(kBonusKey, m_PlayerBonusData.GetJson());
    bundle.Set(kInfoKey, m_PlayerInfoData.GetJson());
    bundle.Set(kOwnershipKey, m_PlayerBallNMemberData.GetJson());
    bundle.Set(kExtendKey, Extend().GetJson());
    bundle.Set(kMultiKey, m_MyPlayerMultiInfoData.GetJson());
    bundle.Set("StageVal", GetAllStageGetJson());
    bundle.Set(kStarsKey, m_PlayerStageCompleteInfoData.GetJson());
    return bundle;
}

// Writes straight to the store without checking the group texts; ParserPlayerAllGoogleData checks
// them before calling. Groups at or past the count are left as they are.
int PlayerDataStore::ParserAllStageGetJson(const pf::JsonNode& node) {
    pf::KeyValueStore& store = KeyStore();
    int count = std::clamp(pf::ReadInt(node.Find("AllStageCount")), 0, CloudBundleLimits::kMaxStageGroups);
    for (int k = 0; k < count; ++k) {
        std::string key = StageKey(k);
        std::string text = pf::ReadText(node.Find(key));
        // Deleting first means a group whose text reads as empty ends up absent instead of keeping
        // its old local statuses.
        store.DeleteKey(key);
        if (!text.empty()) store.SetString(key, text);
    }
    // One flush after the loop covers all groups.
    store.Flush();
    return 0;
}

// Everything that can refuse the bundle happens in the first phase, so a refusal leaves members
// and store untouched. `save` is only passed on to SaveAllPlayerData; the stage groups are written
// to the store whatever its value.
ParserResult PlayerDataStore::ParserPlayerAllGoogleData(const pf::JsonNode& bundle, bool save) {
    auto refuse = [](std::string why) {
        pf::EngineLog::Warning("Cloud bundle refused, nothing applied: " + why);
        return ParserResult{std::move(why)};
    };
    if (!bundle.IsObject()) return refuse("not an object");

    // 1. Check every part into copies; nothing is touched yet.
    const pf::JsonNode* version = bundle.Find("DataVer");
    // A DataVer that is missing, not a plain value or not an integer refuses the bundle; no
    // default stands in for it.
    auto dataVer = version && version->IsValue() ? pf::TryParseInt(version->GetText()) : std::nullopt;
    if (!dataVer) return refuse("no DataVer");

    // Gives null both for a missing key and for an entry that is not an object, so the two are
    // refused alike.
    auto entry = [&](std::string_view key) -> const pf::JsonNode* {
        const pf::JsonNode* node = bundle.Find(key);
        return node && node->IsObject() ? node : nullptr;
    };
    PlayerBonusData bonus;
    // This copy and `multi` start from the present data, so a field their parser leaves alone
    // keeps its value; the other four start from defaults.
    PlayerInfoData info = m_PlayerInfoData;
    PlayerBallNMemberData ownership;
    PlayerExtendData extend;
    MultiPlayerInfoData multi = m_MyPlayerMultiInfoData;
    PlayerStageCompleteInfoData stars;
    struct Part {
        std::string_view key;
        std::function<ParserResult(const pf::JsonNode&)> read;
    };
    // The readers fill the local copies by reference. Their order decides which error is reported
    // when several parts are bad.
    const Part parts[] = {
        {kBonusKey, [&](const pf::JsonNode& n) { return bonus.ParserJson(n); }},
        {kInfoKey, [&](const pf::JsonNode& n) { return info.ParserJson(n); }},
        {kOwnershipKey, [&](const pf::JsonNode& n) { return ownership.ParserJson(n); }},
        {kExtendKey, [&](const pf::JsonNode& n) { return extend.ReadFields(n); }},
        {kMultiKey, [&](const pf::JsonNode& n) { return multi.ParserJson(n); }},
        {kStarsKey, [&](const pf::JsonNode& n) { return stars.ParserJson(n); }},
    };
    for (const Part& part : parts) {
        const pf::JsonNode* node = entry(part.key);
        if (!node) return refuse("no " + std::string(part.key));
        ParserResult result = part.read(*node);
        if (!result.Ok()) return refuse(result.error);
    }

    const pf::JsonNode* stageVal = entry("StageVal");
    if (!stageVal) return refuse("no StageVal");
    const pf::JsonNode* countNode = stageVal->Find("AllStageCount");
    auto count = countNode && countNode->IsValue() ? pf::TryParseInt(countNode->GetText()) : std::nullopt;
    // 2,000 is accepted and 2,001 refused, so the clamp in ParserAllStageGetJson never shortens a
    // bundle that got this far.
    if (!count || *count < 0 || *count > CloudBundleLimits::kMaxStageGroups)
        return refuse("AllStageCount out of range");
    for (int k = 0; k < *count; ++k) {
        const pf::JsonNode* group = stageVal->Find(StageKey(k));
        // A gap is valid, since GetAllStageGetJson leaves vacant groups out.
        if (!group) continue;
        if (!group->IsValue() || (!group->GetText().empty() && !IsStageGroupText(group->GetText())))
            return refuse(StageKey(k) + " is not a stage group");
    }

    // 2. Apply.
    m_DataVer = *dataVer;
    m_PlayerBonusData = std::move(bonus);
    m_PlayerInfoData = std::move(info);
    m_PlayerBallNMemberData = std::move(ownership);
    PlayerExtendData& target = Extend();
    // `extend` was read into a fresh object, so assigning it would lose the callback. The callback
    // is moved out first and put back after, and the store pointer is set again before
    // RestoreSkillCounts runs.
    auto hook = std::move(target.m_OnNewMaxStage);
    target = std::move(extend);
    target.m_Store = &KeyStore();
    target.m_OnNewMaxStage = std::move(hook);
    target.RestoreSkillCounts();
    m_MyPlayerMultiInfoData = std::move(multi);
    ParserAllStageGetJson(*stageVal);
    m_PlayerStageCompleteInfoData = std::move(stars);
    // The six record keys leave m_HeldKeys before SaveAllPlayerData runs; a key that is not held
    // is skipped.
    for (std::string_view key : {kBonusKey, kInfoKey, kOwnershipKey, kExtendKey, kMultiKey, kStarsKey})
        if (auto it = m_HeldKeys.find(key); it != m_HeldKeys.end()) m_HeldKeys.erase(it);
    SaveAllPlayerData(save);
    SettingLastMaxPage();
    // Both hooks are optional and run last, when the new data is in place.
    if (m_Hooks.refreshTopBar) m_Hooks.refreshTopBar();
    if (m_Hooks.refreshOptionScreen) m_Hooks.refreshOptionScreen();
    return {};
}
