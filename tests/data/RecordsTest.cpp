/*
 * Checks each saved player record on its own: the exact JSON text it writes, what it reads back,
 * and what it does with missing or wrong input. A shared helper sends a record through the text,
 * byte and compressed forms and compares the text each copy writes. The failure checks share one
 * rule, that a record which refuses its input keeps the values it had. Only the extend record also
 * needs a key-value store, because its skill counts are kept there.
 */
#include "data/MultiPlayerInfoData.h"
#include "data/PlayerBallNMemberData.h"
#include "data/PlayerBonusData.h"
#include "data/PlayerDailyGiftData.h"
#include "data/PlayerExtendData.h"
#include "data/PlayerInfoData.h"
#include "data/PlayerOptionData.h"
#include "data/PlayerStageCompleteInfoData.h"

#include "platform/format/JsonBytes.h"
#include "platform/format/JsonCompressed.h"
#include "platform/format/JsonText.h"
#include "platform/math/Random.h"
#include "platform/storage/MemoryKeyValueStore.h"

#include <gtest/gtest.h>

namespace {

// Uses EXPECT rather than ASSERT because ASSERT can only be used in functions returning void.
// After a parse error the failure is recorded and an empty node is returned, so the caller carries
// on.
pf::JsonNode Parse(std::string_view text) {
    auto r = pf::ParseJsonText(text);
    EXPECT_TRUE(r.Ok()) << r.error;
    return r.node ? *r.node : pf::JsonNode();
}

// The record read back from its own text form, byte form and compressed form
// writes the same text again.
void ExpectRoundTrips(JsonBaseTemple& record, JsonBaseTemple& fresh1, JsonBaseTemple& fresh2,
                      JsonBaseTemple& fresh3) {
    pf::JsonNode tree = record.GetJson();
    std::string text = pf::WriteJsonText(tree);
    // Each form is read into its own fresh record, so nothing left from an earlier read can hide a
    // lost field. An ASSERT here ends only this helper; the calling test goes on.
    ASSERT_TRUE(fresh1.ParserJson(Parse(text)).Ok());
    EXPECT_EQ(pf::WriteJsonText(fresh1.GetJson()), text);
    auto bytes = pf::ReadJsonBytes(pf::WriteJsonBytes(tree));
    ASSERT_TRUE(bytes.Ok());
    ASSERT_TRUE(fresh2.ParserJson(*bytes.node).Ok());
    EXPECT_EQ(pf::WriteJsonText(fresh2.GetJson()), text);
    auto packed = pf::ReadJsonCompressed(pf::WriteJsonCompressed(tree));
    ASSERT_TRUE(packed.Ok());
    ASSERT_TRUE(fresh3.ParserJson(*packed.node).Ok());
    EXPECT_EQ(pf::WriteJsonText(fresh3.GetJson()), text);
}

} // namespace

TEST(PlayerInfoData, NewPlayerTextAndRoundTrip) {
    pf::Random random(11);
    PlayerInfoData info;
    info.InitSettingPlayerNInfoData(random);
    // Skips the seven characters of "Player_" to get at the random number.
    int number = std::stoi(info.PlayerName.substr(7));
    EXPECT_GE(number, 999);
    EXPECT_LE(number, 99998);
    // Replaces the random name so that the whole text can be compared.
    info.PlayerName = "Player_48213";
    EXPECT_EQ(pf::WriteJsonText(info.GetJson()),
              R"({"PlayerName":"Player_48213", "GoogleID":"", "HarrowlinID":"", "LV":"1", "EXP":"0", )"
              R"("ThumImg":"n_a_uniform", "Gold":"500"})");
    // One ID is filled and the other left empty, so the round trip covers both.
    info.HarrowlinID = "h1";
    info.SetEXP(250);
    EXPECT_EQ(info.LV(), 2);
    PlayerInfoData a, b, c;
    ExpectRoundTrips(info, a, b, c);
    EXPECT_EQ(a.GoogleID, ""); // dropped by the text form, read as missing
    info.ResetAllDatas();
    // A reset gives 100 gold, not the 500 of a new player, while the level goes back to 1.
    EXPECT_EQ(info.Gold, 100);
    EXPECT_EQ(info.LV(), 1);
}

TEST(PlayerInfoData, GoldIsBroughtIntoRangeAndBadTypesFail) {
    PlayerInfoData info;
    // A record with only some of its fields is still accepted. Gold outside the range is moved to
    // the nearest limit instead of being refused: the largest int becomes kMaxGold, and -20
    // becomes 0.
    ASSERT_TRUE(info.ParserJson(Parse(R"({"Gold":"2147483647"})")).Ok());
    EXPECT_EQ(info.Gold, PlayerInfoData::kMaxGold);
    ASSERT_TRUE(info.ParserJson(Parse(R"({"Gold":"-20"})")).Ok());
    EXPECT_EQ(info.Gold, 0);
    // A value no input below contains, so any partial read would show. The name beside the bad
    // gold is valid, yet it must not be taken either.
    info.Gold = 77;
    EXPECT_FALSE(info.ParserJson(Parse(R"({"Gold":"lots", "PlayerName":"x"})")).Ok());
    EXPECT_FALSE(info.ParserJson(Parse(R"({"Gold":[ "1" ]})")).Ok());
    EXPECT_FALSE(info.ParserJson(Parse(R"([ "1" ])")).Ok());
    EXPECT_EQ(info.Gold, 77); // a failed read changes nothing
    EXPECT_NE(info.PlayerName, "x");
}

TEST(PlayerBallNMemberData, DefaultsNamesAndFailures) {
    PlayerBallNMemberData own;
    // A new object owns nothing; the starting balls and members are added only by the init call.
    EXPECT_TRUE(own.BallAllItemTypeList.empty());
    own.InitAddDefaultBallNMemberData();
    EXPECT_EQ(pf::WriteJsonText(own.GetJson()),
              R"({"SelectBall":"Santiago", "SelectMember":"Brastow", "BallList":[ "Santiago", "TelStar" ], )"
              R"("MemberList":[ "Brastow", "Calvandi" ]})");
    own.BallAllItemTypeList.push_back(E_BallItemType::TeamGiste);
    own.SelectMemberType = E_MemberItemType::Calvandi;
    PlayerBallNMemberData a, b, c;
    ExpectRoundTrips(own, a, b, c);
    EXPECT_TRUE(a.HasBallType(E_BallItemType::TeamGiste));
    EXPECT_TRUE(a.ISSelectMemberType(E_MemberItemType::Calvandi));

    PlayerBallNMemberData twice;
    ASSERT_TRUE(
        twice
            .ParserJson(Parse(R"({"SelectBall":"Max", "SelectMember":"Brastow", "BallList":[ "Tango", )"
                              R"("Tango" ], "MemberList":[  ]})"))
            .Ok());
    // Reading keeps repeated entries as they are, so the list has two. Keeping a ball only once is
    // up to the code that adds it.
    EXPECT_EQ(twice.BallAllItemTypeList.size(), 2u);
    EXPECT_EQ(twice.SelectBallType, E_BallItemType::Max);

    // In order: a name in the wrong case, an unknown name after a valid one, a missing selection,
    // a number in place of a name, and a plain value where a list is expected.
    const char* bad[] = {
        R"({"SelectBall":"tango", "SelectMember":"Brastow"})",
        R"({"SelectBall":"Tango", "SelectMember":"Brastow", "BallList":[ "Tango", "Nope" ]})",
        R"({"SelectBall":"Tango"})",
        R"({"SelectBall":"42", "SelectMember":"Brastow"})",
        R"({"SelectBall":"Tango", "SelectMember":"Brastow", "MemberList":"Brastow"})",
    };
    for (const char* text : bad) {
        // Starts from a filled record, so a list that was cleared or half replaced before the
        // error would change the text compared below.
        PlayerBallNMemberData r = own;
        EXPECT_FALSE(r.ParserJson(Parse(text)).Ok()) << text;
        EXPECT_EQ(pf::WriteJsonText(r.GetJson()), pf::WriteJsonText(own.GetJson())) << text;
    }
}

TEST(PlayerBonusData, ListRoundTrip) {
    PlayerBonusData bonus;
    EXPECT_EQ(pf::WriteJsonText(bonus.GetJson()), R"({"BonusData":[  ]})");
    bonus.m_PlayerBonusDataList = {10, 20};
    EXPECT_EQ(pf::WriteJsonText(bonus.GetJson()), R"({"BonusData":[ "10", "20" ]})");
    PlayerBonusData a, b, c;
    ExpectRoundTrips(bonus, a, b, c);
    EXPECT_TRUE(a.ISBonusCheck(20));
    EXPECT_FALSE(a.ISBonusCheck(30));
    // One bad entry refuses the whole list, even though "10" before it is valid, and the old list
    // stays.
    EXPECT_FALSE(a.ParserJson(Parse(R"({"BonusData":[ "10", "x" ]})")).Ok());
    EXPECT_EQ(a.m_PlayerBonusDataList, (std::vector<int>{10, 20}));
    // A missing list is not an error, but it empties the record instead of keeping the old
    // entries.
    EXPECT_TRUE(a.ParserJson(Parse("{}")).Ok());
    EXPECT_TRUE(a.m_PlayerBonusDataList.empty());
}

TEST(PlayerOptionData, DefaultTextAndFlags) {
    PlayerOptionData options;
    EXPECT_EQ(pf::WriteJsonText(options.GetJson()),
              R"({"Langue":"Korea", "Music":"true", "EffectSound":"true"})");
    options.LangueType = E_ContryType::Chinese_chs;
    options.ISBGM = false;
    PlayerOptionData a, b, c;
    ExpectRoundTrips(options, a, b, c);
    EXPECT_EQ(a.LangueType, E_ContryType::Chinese_chs);
    ASSERT_TRUE(a.ParserJson(Parse(R"({"Langue":"Thai", "Music":"FALSE", "EffectSound":"yes"})")).Ok());
    EXPECT_FALSE(a.ISBGM);
    EXPECT_TRUE(a.ISEffectSound);
    // An unknown language fails the read and leaves Thai in place, unlike the flags above, where
    // "yes" is accepted.
    EXPECT_FALSE(a.ParserJson(Parse(R"({"Langue":"Klingon"})")).Ok());
    EXPECT_EQ(a.LangueType, E_ContryType::Thai);
}

TEST(PlayerDailyGiftData, JsonForm) {
    PlayerDailyGiftData gift;
    // The day is one number, year * 10000 + month * 100 + day, so 15 March 2024 is 20240315.
    gift.SetCurrentDay(20240315);
    EXPECT_EQ(pf::WriteJsonText(gift.GetJson()), R"({"LastGiftDay":"20240315"})");
    PlayerDailyGiftData a, b, c;
    ExpectRoundTrips(gift, a, b, c);
    EXPECT_EQ(a.LastGiftDay, 20240315);
}

TEST(PlayerExtendData, SkillCountsLiveInTheStore) {
    pf::MemoryKeyValueStore store;
    PlayerExtendData extend;
    extend.m_Store = &store;
    // Writing this record also changes the store: skill keys that are missing are created with 3.
    // The store pointer must therefore be set before GetJson or ParserJson is used.
    EXPECT_EQ(
        pf::WriteJsonText(extend.GetJson()),
        R"({"LastSelectStageIndex":"-1", "LastMaxStageIndex":"-1", "LastSaveTime":"-1", "SkillFB":"3", )"
        R"("SkillDB":"3", "SkillBB":"3"})");
    EXPECT_EQ(store.GetInt("Sk_BigBall"), 3);

    pf::MemoryKeyValueStore other;
    // Only this key exists before the read, which separates the two cases checked below.
    other.SetInt("Sk_Score2X", 1);
    PlayerExtendData restored;
    restored.m_Store = &other;
    ASSERT_TRUE(restored
                    .ParserJson(Parse(R"({"LastSelectStageIndex":"4", "LastMaxStageIndex":"9", )"
                                      R"("LastSaveTime":"638400000000000000", "SkillFB":"7", "SkillDB":"5", )"
                                      R"("SkillBB":"6"})"))
                    .Ok());
    EXPECT_EQ(restored.m_LastMaxStageIndex, 9);
    EXPECT_EQ(restored.m_LastSaveTime, 638400000000000000LL);
    // An existing key takes the count from the record, so 1 becomes 5. A missing key gets 3
    // instead of the 6 or 7 in the text.
    EXPECT_EQ(other.GetInt("Sk_Score2X"), 5); // the key existed
    EXPECT_EQ(other.GetInt("Sk_BigBall"), 3); // it did not
    EXPECT_EQ(other.GetInt("Sk_FireShoot"), 3);

    // A save time that is not a number falls back to -1 and the read still succeeds, whereas bad
    // gold in the player record makes the read fail.
    ASSERT_TRUE(restored.ParserJson(Parse(R"({"LastSaveTime":"abc"})")).Ok());
    EXPECT_EQ(restored.m_LastSaveTime, -1);

    // -2 means "not called", as -1 is already the record's value for no stage.
    int told = -2;
    extend.m_OnNewMaxStage = [&](int m) { told = m; };
    extend.SetSelectLastStageIndex(5);
    EXPECT_EQ(told, 5);
    told = -2;
    // Going back to stage 3 moves the last selection but not the highest stage, so the callback
    // stays silent.
    extend.SetSelectLastStageIndex(3);
    EXPECT_EQ(told, -2);
    EXPECT_EQ(extend.m_LastSelectStageIndex, 3);
    EXPECT_EQ(extend.m_LastMaxStageIndex, 5);
    PlayerExtendData a, b, c;
    // The copies share the store of the original, so their skill counts match the text they are
    // compared with.
    a.m_Store = b.m_Store = c.m_Store = &store;
    ExpectRoundTrips(extend, a, b, c);
}

TEST(PlayerStageCompleteInfoData, RowsOfHundred) {
    PlayerStageCompleteInfoData stars;
    // Stage 250 is row 2, slot 50, since each row holds 100 stages. Setting it creates rows 0 to
    // 2, and the return value tells whether anything changed.
    EXPECT_TRUE(stars.SetStageInfoDataAt(250, 2));
    ASSERT_EQ(stars.m_StageCompleteInfoDataList.size(), 3u);
    EXPECT_EQ(stars.m_StageCompleteInfoDataList[2][50], 2);
    EXPECT_FALSE(stars.SetStageInfoDataAt(250, 1));
    EXPECT_EQ(stars.GetStageInfoDataAt(250), 2);
    // Stages 99 and 100 lie on either side of a row end: the last slot of row 0 and the first of
    // row 1.
    EXPECT_TRUE(stars.SetStageInfoDataAt(99, 3));
    EXPECT_TRUE(stars.SetStageInfoDataAt(100, 1));
    EXPECT_EQ(stars.m_StageCompleteInfoDataList[0][99], 3);
    EXPECT_EQ(stars.m_StageCompleteInfoDataList[1][0], 1);
    // Reading outside the table gives 0 stars, for a negative stage as well as for one past the
    // last row.
    EXPECT_EQ(stars.GetStageInfoDataAt(5000), 0);
    EXPECT_EQ(stars.GetStageInfoDataAt(-1), 0);
    EXPECT_FALSE(stars.SetStageInfoDataAt(-1, 2));
    EXPECT_FALSE(stars.SetStageInfoDataAt(1 << 30, 2)); // would need millions of rows
    // Three stars is the most a stage can have, so 4 is refused.
    EXPECT_FALSE(stars.SetStageInfoDataAt(3, 4));
    PlayerStageCompleteInfoData a, b, c;
    ExpectRoundTrips(stars, a, b, c);
    EXPECT_EQ(a.GetStageInfoDataAt(250), 2);
}

TEST(PlayerStageCompleteInfoData, ReadingRows) {
    PlayerStageCompleteInfoData stars;
    ASSERT_TRUE(stars.ParserJson(Parse(R"({"AllData":[ [ "1", "2" ], [  ] ]})")).Ok());
    ASSERT_EQ(stars.m_StageCompleteInfoDataList.size(), 2u);
    EXPECT_EQ(stars.GetStageInfoDataAt(1), 2);
    // The row read has only two entries; slots it does not fill count as 0 stars.
    EXPECT_EQ(stars.GetStageInfoDataAt(2), 0);
    // Builds one row of 120 entries, 20 more than a row can hold.
    std::string longRow = R"({"AllData":[ [ )";
    for (int i = 0; i < 120; ++i)
        longRow += std::string(i ? ", " : "") + "\"1\"";
    longRow += " ] ]}";
    ASSERT_TRUE(stars.ParserJson(Parse(longRow)).Ok());
    // The extra 20 entries are dropped and do not spill into a second row, so stage 99 has its
    // star and stage 100 has none.
    EXPECT_EQ(stars.m_StageCompleteInfoDataList.size(), 1u);
    EXPECT_EQ(stars.GetStageInfoDataAt(99), 1);
    EXPECT_EQ(stars.GetStageInfoDataAt(100), 0);
    // A row that is not a list, a star count above 3, a star count that is not a number, and a
    // table that is not a list.
    for (const char* bad : {R"({"AllData":[ "1" ]})", R"({"AllData":[ [ "9" ] ]})",
                            R"({"AllData":[ [ "x" ] ]})", R"({"AllData":"1"})"})
        EXPECT_FALSE(stars.ParserJson(Parse(bad)).Ok()) << bad;
    // The long row read before is still there after four refused reads.
    EXPECT_EQ(stars.GetStageInfoDataAt(99), 1);
}

TEST(MultiPlayerInfoData, KeptObjectAndLanguageNames) {
    MultiPlayerInfoData multi;
    EXPECT_EQ(pf::WriteJsonText(multi.GetJson()),
              R"({"VS":"0", "Win":"0", "Lose":"0", "Draw":"0", "MaxGoal":"0", "MaxScore":"0", )"
              R"("LastGameSec":"0", "ContryStr":"English", "Language2ISO":"en", "Contry2ISO":"us"})");
    multi.PlayerName = "Kim";
    // The record keeps its JSON object between calls, and an empty name is not written. The name
    // put in by this call therefore stays in the later text, even though the field has been
    // cleared.
    multi.GetJson();
    multi.PlayerName.clear();
    // A number without a language name is written as "Unknown".
    multi.LanguageType = static_cast<SystemLanguage>(57);
    std::string text = pf::WriteJsonText(multi.GetJson());
    EXPECT_NE(text.find(R"("Name":"Kim")"), std::string::npos);
    EXPECT_NE(text.find(R"("ContryStr":"Unknown")"), std::string::npos);

    MultiPlayerInfoData back;
    ASSERT_TRUE(back.ParserJson(Parse(R"({"VS":"3", "LastGameSec":"12.5", "Contry2ISO":"kr"})")).Ok());
    EXPECT_EQ(back.VSCount, 3);
    EXPECT_DOUBLE_EQ(back.LastGameSec, 12.5);
    // Fields missing from the text do not keep their starting values: the language goes from
    // English to Unknown, and its code from "en" to empty.
    EXPECT_EQ(back.LanguageType, SystemLanguage::Unknown);
    EXPECT_EQ(back.Language2ISOStr, "");
    EXPECT_FALSE(back.ParserJson(Parse(R"({"ContryStr":"Elvish"})")).Ok());
    back.SetCurrentDivceLanguageType(SystemLanguage::Korean, "ko", "KR");
    back.SetMaxScore(10);
    // The lower score is ignored, so 10 stays.
    back.SetMaxScore(5);
    EXPECT_EQ(back.MaxScore, 10);
    MultiPlayerInfoData a, b, c;
    ExpectRoundTrips(back, a, b, c);
    EXPECT_EQ(a.LanguageType, SystemLanguage::Korean);
    back.ResetAllDatas();
    // A reset does not return to the constructor's values: the code becomes "none", not "en".
    EXPECT_EQ(back.Language2ISOStr, "none");
    EXPECT_EQ(back.LanguageType, SystemLanguage::Unknown);
}
