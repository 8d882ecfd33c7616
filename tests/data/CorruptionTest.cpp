// Each saved key in turn replaced by garbage: the game starts, that record falls
// back (the stars to their text copy), every other record is intact, the bad
// text is kept aside and left in place until the player changes that data.
#include "StoreFixture.h"

#include "platform/format/Base64.h"
#include "platform/format/Bzip2.h"
#include "platform/format/JsonBytes.h"
#include "platform/format/JsonCompressed.h"
#include "platform/format/JsonText.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The last two keys both hold the stage stars, which is why losing one of them need not lose any
// stars.
const char* const kKeys[] = {"BonusCheck", "PlayerInfoData", "BallNMemberData", "DailyGiftLast", "OptionD",
                             "ExtendData", "MultiData",      "SComplete",       "Test_SComplete"};

// Turns the records into text under the key each is saved by. There are eight entries for nine
// keys, since Test_SComplete is a second copy and has no record of its own.
std::map<std::string, std::string> Snapshot(PlayerDataStore& s) {
    return {
        {"BonusCheck", pf::WriteJsonText(s.m_PlayerBonusData.GetJson())},
        {"PlayerInfoData", pf::WriteJsonText(s.m_PlayerInfoData.GetJson())},
        {"BallNMemberData", pf::WriteJsonText(s.m_PlayerBallNMemberData.GetJson())},
        {"DailyGiftLast", std::to_string(s.m_PlayerDailyGiftData.LastGiftDay)},
        {"OptionD", pf::WriteJsonText(s.m_PlayerOptionData.GetJson())},
        {"ExtendData", pf::WriteJsonText(s.m_PlayerExtendData.GetJson())},
        {"MultiData", pf::WriteJsonText(s.m_MyPlayerMultiInfoData.GetJson())},
        {"SComplete", pf::WriteJsonText(s.m_PlayerStageCompleteInfoData.GetJson())},
    };
}

// Wraps bytes in both outer layers, Base64 over bzip2, so that unpacking succeeds and the damage
// is met only when the byte form is read.
std::string Packed(const Bytes& raw) {
    return pf::Base64Encode(pf::Bzip2Compress(raw));
}

// A writer and not a plain text, because one kind stores an integer under the key.
struct Garbage {
    const char* kind;
    std::function<void(TestStore&, const std::string& key)> write;
};

std::vector<Garbage> GarbageKinds() {
    // The text is captured by value because the returned function is called long after this one
    // has ended.
    auto text = [](std::string t) {
        return [t](TestStore& kv, const std::string& key) { kv.SetString(key, t); };
    };
    Bytes tree = pf::WriteJsonBytes(*pf::ParseJsonText(R"({"AllData":[ [ "1", "2", "3" ] ], "x":"y"})").node);
    // Shortened before packing, so both outer layers still open and only the tree ends early. The
    // other cut is made after compression and breaks the bzip2 stream itself.
    Bytes cut(tree.begin(), tree.begin() + static_cast<long>(tree.size() - 3));
    Bytes stream = pf::Bzip2Compress(tree);
    Bytes cutStream(stream.begin(), stream.begin() + static_cast<long>(stream.size() / 2));
    return {
        {"unterminated JSON", text(R"({"Gold":"12)")},
        {"closing brackets", text("}}]")},
        {"not JSON", text("garbage")},
        {"empty text", text("")},
        {"bad Base64", text("@@not*base64@@")},
        {"bad bzip2", text(pf::Base64Encode(Bytes{'B', 'Z', 'h', '9', 1, 2, 3, 4, 5}))},
        {"truncated byte form", text(Packed(cut))},
        {"truncated bzip2", text(pf::Base64Encode(cutStream))},
        {"unknown tag", text(Packed(Bytes{9, 9, 9}))},
        {"an integer where a text belongs", [](TestStore& kv, const std::string& key) { kv.SetInt(key, 7); }},
        {"wrong shape", text(R"([ "1", "2" ])")},
        {"wrong field types",
         text(
             R"({"BonusData":"x", "Gold":"lots", "SelectBall":"Nope", "Langue":"Elvish", "LastMaxStageIndex":[  ], )"
             R"("VS":"many", "AllData":"none"})")},
    };
}

// Moves every record in the snapshot away from its starting value. Without that, a record that
// fell back to its defaults could not be told from one that survived. The purchase relies on the
// gold added first.
void PlayALittle(PlayerDataStore& s) {
    s.AddNSubGold(700, true);
    s.AddEXP(340, true);
    s.SetStageStarCount(3, 2, true);
    s.SetStageStarCount(420, 3, true);
    s.SetBonusCheck(10, true);
    s.TryBuyBallData(E_BallItemType::Tango, 100);
    s.m_PlayerDailyGiftData.SetCurrentDay(20240314);
    s.SaveDailyGiftData(true);
    s.m_PlayerOptionData.LangueType = E_ContryType::Thai;
    s.m_PlayerOptionData.ISEffectSound = false;
    s.SaveOptionDatas(true);
    s.m_PlayerExtendData.SetSelectLastStageIndex(41);
    s.SavePlayerExtendData(true);
    s.m_MyPlayerMultiInfoData.VSCount = 4;
    s.SaveMultiPlayerInfoData(true);
}

// What a record reads as when its key cannot be read.
std::string Fallback(const std::string& key, PlayerDataStore& s,
                     const std::map<std::string, std::string>& good) {
    // PlayerInfoData has no branch here; the test checks its gold and level directly.
    if (key == "BonusCheck") return pf::WriteJsonText(PlayerBonusData().GetJson());
    if (key == "BallNMemberData") {
        PlayerBallNMemberData d;
        // A bare record is not enough: the fallback is what a new player owns, which this call
        // adds.
        d.InitAddDefaultBallNMemberData();
        return pf::WriteJsonText(d.GetJson());
    }
    if (key == "DailyGiftLast") return "0";
    if (key == "OptionD") {
        PlayerOptionData o;
        // English is set by hand, so the expected language does not rest on what a new options
        // record starts with.
        o.LangueType = E_ContryType::English;
        return pf::WriteJsonText(o.GetJson());
    }
    if (key == "ExtendData") {
        PlayerExtendData e;
        // The fresh record is given the running record's store, so that both build their JSON from
        // the same surroundings.
        e.m_Store = s.m_PlayerExtendData.m_Store;
        return pf::WriteJsonText(e.GetJson());
    }
    if (key == "MultiData") return pf::WriteJsonText(MultiPlayerInfoData().GetJson());
    return good.at(key == "Test_SComplete" ? "SComplete" : key); // stars: from the other copy
}

} // namespace

TEST(SavedDataCorruption, EachKeyInTurn) {
    // Twelve kinds of garbage times nine keys make 108 runs, each on a new rig so that no held key
    // or backup carries over.
    for (const Garbage& garbage : GarbageKinds()) {
        for (const std::string key : kKeys) {
            SCOPED_TRACE(std::string(garbage.kind) + " in " + key);
            StoreRig rig;
            PlayALittle(rig.Start());
            // Taken as text before the garbage is written, so it stays usable after the next start
            // has read the damaged keys.
            std::map<std::string, std::string> good = Snapshot(*rig.store);

            garbage.write(rig.kv, key);
            TestStore::Value bad = rig.kv.values.at(key);
            // Some garbage is a valid value for some keys (an integer gift day, a text form
            // that reads as a record with missing keys); the test is about the rest.
            bool readable =
                (key == "DailyGiftLast" && std::holds_alternative<int>(bad)) || (key == "Test_SComplete");

            PlayerDataStore& s = rig.Start();
            std::map<std::string, std::string> now = Snapshot(s);
            // Test_SComplete never appears as a key in this loop, so garbage there must leave all
            // eight records as they were, stars included.
            for (const auto& [k, text] : good) {
                if (k == key && !readable) {
                    if (k == "PlayerInfoData") {
                        // A damaged info record falls back to a new player's 500 gold at level 1,
                        // not to the gold earned before.
                        EXPECT_EQ(s.m_PlayerInfoData.Gold, 500);
                        EXPECT_EQ(s.m_PlayerInfoData.LV(), 1);
                    } else {
                        EXPECT_EQ(now[k], Fallback(k, s, good)) << k;
                    }
                } else if (!(k == key && key == "DailyGiftLast")) {
                    // The gift day is left out when its own key holds the integer 7: that is a
                    // valid day, so the old one is rightly gone.
                    EXPECT_EQ(now[k], text) << k << " changed";
                }
            }
            if (readable) continue;
            // The bad value stays where it was and is copied aside.
            EXPECT_EQ(rig.kv.values.at(key), bad);
            // A held key is one whose stored value could not be read; saves pass over it until the
            // player changes that data.
            EXPECT_TRUE(s.HeldKeys().count(key));
            EXPECT_TRUE(rig.kv.HasKey(PlayerDataStore::BackupKey(key)));
            // Saving everything (as a cloud load does) leaves a held key alone...
            s.SaveAllPlayerData(true);
            EXPECT_EQ(rig.kv.values.at(key), bad);
        }
    }
}

TEST(SavedDataCorruption, TheBadTextIsReplacedOnlyWhenThePlayerChangesThatData) {
    StoreRig rig;
    PlayALittle(rig.Start());
    rig.kv.SetString("PlayerInfoData", "{\"Gold\":\"12");
    PlayerDataStore& s = rig.Start();
    EXPECT_EQ(rig.kv.Text("Backup_PlayerInfoData"), "{\"Gold\":\"12");
    s.SetStageStarCount(9, 1, true); // another record changes: info stays as it was
    EXPECT_EQ(rig.kv.Text("PlayerInfoData"), "{\"Gold\":\"12");
    s.AddNSubGold(10, true);
    // The change starts from the fallback gold: 500 + 10 = 510. This first change to the record
    // rewrites the key and ends the hold.
    EXPECT_NE(rig.kv.Text("PlayerInfoData").find(R"("Gold":"510")"), std::string::npos);
    EXPECT_FALSE(s.HeldKeys().count("PlayerInfoData"));
    EXPECT_EQ(rig.Start().m_PlayerInfoData.Gold, 510);
}

TEST(SavedDataCorruption, StarsFallBackToTheTextCopyAndBothBadGivesNoStars) {
    StoreRig rig;
    PlayALittle(rig.Start());
    rig.kv.SetString("SComplete", "@@");
    PlayerDataStore& a = rig.Start();
    // SComplete can no longer be read, so these three stars come from Test_SComplete.
    EXPECT_EQ(a.GetStageStarCount(420), 3);
    rig.kv.SetString("Test_SComplete", "{\"AllData\":[ [ \"x");
    PlayerDataStore& b = rig.Start();
    EXPECT_EQ(b.GetStageStarCount(420), 0);
    // Experience is in another record, so losing both star copies must not touch it.
    EXPECT_EQ(b.m_PlayerInfoData.EXP(), 340);
    b.SetStageStarCount(1, 1, true); // the player earns a star: both keys are written again
    PlayerDataStore& c = rig.Start();
    EXPECT_EQ(c.GetStageStarCount(1), 1);
    // One earned star released both star keys; had either stayed held, the new star would be
    // missing from that copy.
    EXPECT_TRUE(c.HeldKeys().empty());
}

TEST(SavedDataCorruption, OutOfRangeGoldIsBroughtIntoRange) {
    StoreRig rig;
    rig.Start();
    // This record can be read, so the gold is pulled to the nearest limit and does not fall back:
    // the result is 0, where a fallback would give 500.
    rig.kv.SetString("PlayerInfoData", R"({"PlayerName":"P", "Gold":"-500", "LV":"1", "EXP":"0"})");
    EXPECT_EQ(rig.Start().m_PlayerInfoData.Gold, 0);
    rig.kv.SetString("PlayerInfoData", R"({"PlayerName":"P", "Gold":"2147483647", "LV":"1", "EXP":"0"})");
    // The upper limit is 2147483637, ten below the largest int, so even a stored value that fits
    // an int is lowered.
    EXPECT_EQ(rig.Start().m_PlayerInfoData.Gold, PlayerInfoData::kMaxGold);
}
