/*
 * Tests the cloud save round trip: one store's records are gathered into a JSON bundle, encoded to
 * text, decoded and applied to a second store. Applying is all or nothing, and decoding refuses
 * input that grows too large, nests too deep or holds too many nodes. Play gives a store some
 * progress, BundleOf takes its bundle, and RecordsText flattens the records that travel in it so
 * that two stores can be compared as one string.
 */
#include "StoreFixture.h"

#include "data/CloudBundle.h"
#include "platform/format/Base64.h"
#include "platform/format/Bzip2.h"
#include "platform/format/JsonBytes.h"
#include "platform/format/JsonText.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using Bytes = std::vector<std::uint8_t>;

void Play(PlayerDataStore& s, TestStore& kv) {
    s.AddNSubGold(1234, true);
    s.AddEXP(510, true);
    s.SetStageStarCount(0, 3, true);
    s.SetStageStarCount(777, 1, true);
    s.SetBonusCheck(10, true);
    // Paid out of the 1234 gold added above, so this purchase must stay after it.
    s.TryBuyMemberData(E_MemberItemType::Estravo, 500);
    s.m_PlayerExtendData.SetSelectLastStageIndex(30);
    s.SavePlayerExtendData(true);
    kv.SetInt("Sk_BigBall", 1);
    // These keys go straight into the key-value store, past the player records. A stage group is a
    // text of five flags; group 5 is stored empty to show that the bundle skips such groups.
    kv.SetString("stage_0", "1<i>1<i>1<i>1<i>1<i>");
    kv.SetString("stage_1", "1<i>0<i>0<i>0<i>0<i>");
    kv.SetString("stage_5", "");
}

// Options and the gift day are left out on purpose: they belong to the device and are not expected
// to match after a load.
std::string RecordsText(PlayerDataStore& s) {
    return pf::WriteJsonText(s.m_PlayerBonusData.GetJson()) +
           pf::WriteJsonText(s.m_PlayerInfoData.GetJson()) +
           pf::WriteJsonText(s.m_PlayerBallNMemberData.GetJson()) +
           pf::WriteJsonText(s.m_PlayerExtendData.GetJson()) +
           pf::WriteJsonText(s.m_MyPlayerMultiInfoData.GetJson()) +
           pf::WriteJsonText(s.m_PlayerStageCompleteInfoData.GetJson());
}

pf::JsonNode BundleOf(StoreRig& rig) {
    return rig.store->GetJsonPlayerAllGoogleData();
}

} // namespace

TEST(CloudBundle, ShapeOfTheBundle) {
    StoreRig rig;
    Play(rig.Start(), rig.kv);
    pf::JsonNode bundle = BundleOf(rig);
    ASSERT_EQ(bundle.Count(), 8u);
    const char* order[] = {"DataVer",    "BonusCheck", "PlayerInfoData", "BallNMemberData",
                           "ExtendData", "MultiData",  "StageVal",       "SComplete"};
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(bundle.KeyAt(i), order[i]);
    const pf::JsonNode& stages = *bundle.Find("StageVal");
    EXPECT_EQ(stages.Find("AllStageCount")->GetText(), "200");
    EXPECT_EQ(stages.Count(), 3u); // the empty group 5 is left out
    EXPECT_EQ(stages.Find("stage_1")->GetText(), "1<i>0<i>0<i>0<i>0<i>");
    Bytes bytes = pf::WriteJsonBytes(bundle);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[1], 8);
    // The bundle opens with one tag byte and a four-byte count, low byte first. Then come a length
    // byte and the seven letters of the first key, which puts the tag of its value at index 5 + 1
    // + 7 = 13.
    EXPECT_EQ(bytes[5 + 1 + 7], 4); // "DataVer" is an int32
    EXPECT_TRUE(pf::WriteJsonText(*DecodeCloudBundle(EncodeCloudBundle(bundle)).node) ==
                pf::WriteJsonText(bundle));

    StoreRig bare;
    bare.Start();
    // With five stages to a group, 1001 rows make 200 full groups and one that is only begun,
    // hence 201. Nothing was played here, so the count is the only entry.
    bare.store->m_Hooks.missionRowCount = [] { return 1001; };
    pf::JsonNode empty = bare.store->GetAllStageGetJson();
    EXPECT_EQ(empty.Count(), 1u);
    EXPECT_EQ(empty.Find("AllStageCount")->GetText(), "201");
}

TEST(CloudBundle, AnotherDeviceGetsTheProgressButKeepsItsOptionsAndGiftDay) {
    StoreRig a;
    Play(a.Start(), a.kv);
    std::string saved = EncodeCloudBundle(BundleOf(a));

    StoreRig b;
    PlayerDataStore& s = b.Start();
    s.m_PlayerOptionData.LangueType = E_ContryType::German;
    s.SaveOptionDatas(true);
    s.m_PlayerDailyGiftData.SetCurrentDay(20240301);
    s.SaveDailyGiftData(true);
    // The bundle speaks for 200 groups, numbers 0 to 199. Loading may therefore clear group 3, but
    // has no say over group 250.
    b.kv.SetString("stage_250", "1<i>1<i>1<i>1<i>1<i>"); // beyond the bundle's groups: kept
    b.kv.SetString("stage_3", "1<i>1<i>1<i>1<i>1<i>");   // not in the bundle: removed
    int refreshes = 0;
    // Set after the start, so the counter sees only the refresh caused by the load.
    s.m_Hooks.refreshTopBar = [&] { ++refreshes; };

    pf::JsonReadResult read = DecodeCloudBundle(saved);
    ASSERT_TRUE(read.Ok()) << read.error;
    ASSERT_TRUE(s.ParserPlayerAllGoogleData(*read.node, true).Ok());
    EXPECT_EQ(RecordsText(s), RecordsText(*a.store));
    EXPECT_EQ(s.m_PlayerOptionData.LangueType, E_ContryType::German);
    EXPECT_EQ(s.m_PlayerDailyGiftData.LastGiftDay, 20240301);
    EXPECT_EQ(b.kv.Text("stage_0"), "1<i>1<i>1<i>1<i>1<i>");
    EXPECT_FALSE(b.kv.HasKey("stage_3"));
    EXPECT_FALSE(b.kv.HasKey("stage_5"));
    EXPECT_TRUE(b.kv.HasKey("stage_250"));
    EXPECT_EQ(b.kv.GetInt("Sk_BigBall"), 1);
    // The selected stage 30 travels in ExtendData, and the load also moves the page: nine stages
    // to a page puts stage 30 on page 3.
    EXPECT_EQ(b.page, 30 / 9);
    EXPECT_EQ(refreshes, 1);
    // The flush has to come after the last write, or part of the loaded progress could stay
    // unflushed.
    EXPECT_EQ(b.kv.log.back(), "flush");
    // Written through: the next start reads the same.
    std::string applied = RecordsText(s);
    EXPECT_EQ(RecordsText(b.Start()), applied);
    EXPECT_EQ(b.store->m_PlayerOptionData.LangueType, E_ContryType::German);
}

TEST(CloudBundle, DataVersionTwoIsAppliedLikeOne) {
    StoreRig a;
    Play(a.Start(), a.kv);
    pf::JsonNode bundle = BundleOf(a);
    // Replaces the version in an otherwise unchanged bundle; the store keeps the number it read,
    // while the records load as before.
    bundle.Set("DataVer", pf::JsonNode::MakeInt(2));
    StoreRig b;
    ASSERT_TRUE(b.Start().ParserPlayerAllGoogleData(bundle, true).Ok());
    EXPECT_EQ(b.store->m_DataVer, 2);
    EXPECT_EQ(b.store->m_PlayerInfoData.Gold, a.store->m_PlayerInfoData.Gold);
}

TEST(CloudBundle, ABadPartAppliesNothingAtAll) {
    StoreRig a;
    Play(a.Start(), a.kv);
    const pf::JsonNode good = BundleOf(a);
    // Each case damages one spot in its own copy of a good bundle, so a refusal can be put down to
    // that spot alone. The name goes into the failure message.
    struct Case {
        const char* name;
        std::function<void(pf::JsonNode&)> spoil;
    };
    const Case cases[] = {
        {"unknown ball",
         [](pf::JsonNode& b) {
             b.Find("BallNMemberData")->Set("SelectBall", pf::JsonNode::MakeText("Nope"));
         }},
        {"unknown language",
         [](pf::JsonNode& b) { b.Find("MultiData")->Set("ContryStr", pf::JsonNode::MakeText("Elvish")); }},
        {"gold not a number",
         [](pf::JsonNode& b) { b.Find("PlayerInfoData")->Set("Gold", pf::JsonNode::MakeText("x")); }},
        {"star count 9",
         [](pf::JsonNode& b) {
             // The right type but out of range: 9 is a proper integer, so a type check alone would
             // let it through.
             b.Find("SComplete")->Find("AllData")->At(0).At(5) = pf::JsonNode::MakeInt(9);
         }},
        {"bad stage group",
         [](pf::JsonNode& b) { b.Find("StageVal")->Set("stage_1", pf::JsonNode::MakeText("1<i>x<i>")); }},
        {"stage group of four",
         [](pf::JsonNode& b) {
             // Every flag here is valid; the group is refused because it holds four of them and
             // not five.
             b.Find("StageVal")->Set("stage_1", pf::JsonNode::MakeText("1<i>1<i>1<i>1<i>"));
         }},
        {"AllStageCount huge",
         [](pf::JsonNode& b) {
             // This still fits an int, so reading it succeeds and only a range check can refuse
             // it.
             b.Find("StageVal")->Set("AllStageCount", pf::JsonNode::MakeInt(2000000000));
         }},
        {"AllStageCount negative",
         [](pf::JsonNode& b) { b.Find("StageVal")->Set("AllStageCount", pf::JsonNode::MakeInt(-1)); }},
        {"AllStageCount missing", [](pf::JsonNode& b) { *b.Find("StageVal") = pf::JsonNode::MakeObject(); }},
        {"record missing", [](pf::JsonNode& b) { b.Set("ExtendData", pf::JsonNode::MakeText("")); }},
        {"no DataVer", [](pf::JsonNode& b) { b.Set("DataVer", pf::JsonNode::MakeText("v1")); }},
        {"not an object", [](pf::JsonNode& b) { b = pf::JsonNode::MakeArray(); }},
        {"ExtendData with a bad skill count",
         [](pf::JsonNode& b) { b.Find("ExtendData")->Set("SkillBB", pf::JsonNode::MakeText("many")); }},
    };
    for (const Case& c : cases) {
        StoreRig b;
        PlayerDataStore& s = b.Start();
        // Differs from the bundle's group 0, which is all ones, so a group written before the bad
        // part was found would show up in the comparison below.
        b.kv.SetString("stage_0", "1<i>0<i>0<i>0<i>0<i>");
        const auto valuesBefore = b.kv.values;
        const std::string recordsBefore = RecordsText(s);
        // Drops the entries made by the setup; whatever is logged from here on comes from the
        // load.
        b.kv.log.clear();
        pf::JsonNode spoiled = good;
        c.spoil(spoiled);
        EXPECT_FALSE(s.ParserPlayerAllGoogleData(spoiled, true).Ok()) << c.name;
        // An empty log is stricter than unchanged values: it also rules out writing the same value
        // again or writing and then restoring it. The last check covers the records in memory.
        EXPECT_TRUE(b.kv.log.empty()) << c.name;
        EXPECT_TRUE(b.kv.values == valuesBefore) << c.name;
        EXPECT_EQ(RecordsText(s), recordsBefore) << c.name;
    }
}

TEST(CloudBundle, DecodingIsBounded) {
    auto packed = [](const Bytes& raw) { return pf::Base64Encode(pf::Bzip2Compress(raw)); };
    // A small text that would expand to 32 MB.
    Bytes bomb = {3, 0x80, 0x80, 0x80, 0x10};
    // The four bytes after the tag give the length seven bits at a time, low part first: 16 << 21
    // is 33554432, the same as 32 << 20. The length is thus true to the content, and only a size
    // limit can refuse it.
    bomb.resize(bomb.size() + (32u << 20), 'a');
    std::string bombText = packed(bomb);
    // The packed text is tiny, so limiting the text's length is not enough; the unpacked size
    // needs its own limit.
    EXPECT_LT(bombText.size(), 200u);
    EXPECT_FALSE(DecodeCloudBundle(bombText).Ok());
    // Deep nesting.
    Bytes deep;
    // Each five bytes open an array that holds one child, so 500 bytes ask for 100 levels.
    for (int i = 0; i < 100; ++i)
        deep.insert(deep.end(), {1, 1, 0, 0, 0});
    EXPECT_FALSE(DecodeCloudBundle(packed(deep)).Ok());
    // A forged count far beyond the bytes.
    EXPECT_FALSE(DecodeCloudBundle(packed(Bytes{2, 0xFF, 0xFF, 0xFF, 0x7F})).Ok());
    // Too many nodes.
    Bytes many = {1, 0, 0, 0, 0};
    std::uint32_t n = 300000;
    // Puts the real count into the four bytes after the tag, in the machine's byte order, which
    // fits the format on little-endian machines. Count and content agree, so it is the number of
    // nodes that must be refused.
    std::memcpy(&many[1], &n, 4);
    for (std::uint32_t i = 0; i < n; ++i)
        many.insert(many.end(), {6, 1});
    EXPECT_FALSE(DecodeCloudBundle(packed(many)).Ok());
    // A text beyond the saved game's size.
    EXPECT_FALSE(DecodeCloudBundle(std::string(CloudBundleLimits::kMaxText + 4, 'A')).Ok());
}
