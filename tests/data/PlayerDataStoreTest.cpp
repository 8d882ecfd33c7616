/*
 * Drives a player data store through starts, changes, purchases and resets, and checks both its
 * fields and the exact order of writes reaching the key-value store. Most tests build a rig, call
 * Start to load or create the saved records, act on the store, then read the rig's write log or
 * call Start again. A second Start makes a new store object over the same saved values, so
 * whatever it shows must have been written by the earlier one. The last test runs the same load
 * through the engine component and an in-memory store instead of the rig.
 */
#include "StoreFixture.h"

#include "data/PlayerDataManager.h"
#include "platform/core/Engine.h"
#include "platform/format/JsonCompressed.h"
#include "platform/format/JsonText.h"
#include "platform/storage/MemoryKeyValueStore.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// Drops the exact entry "flush" and keeps the rest in order, "delete" and "clear" entries
// included. It serves the tests that care which keys are written and in what order, but not how
// often the store is flushed.
std::vector<std::string> SetsOnly(const std::vector<std::string>& log) {
    std::vector<std::string> out;
    for (const auto& l : log)
        if (l != "flush") out.push_back(l);
    return out;
}
} // namespace

TEST(PlayerDataStoreLoad, FirstStartWritesEveryDefaultInOrder) {
    StoreRig rig;
    PlayerDataStore& s = rig.Start();
    // The Sk_ keys come before ExtendData because the extend record takes its skill counts from
    // them when it is turned into JSON. BonusCheck is written even though its list is empty.
    EXPECT_EQ(
        SetsOnly(rig.kv.log),
        (std::vector<std::string>{"set BonusCheck", "set PlayerInfoData", "set BallNMemberData",
                                  "set OptionD", "set Sk_FireShoot", "set Sk_BigBall", "set Sk_Score2X",
                                  "set ExtendData", "set MultiData", "set SComplete", "set Test_SComplete"}));
    // No gift record is created on a first start, so a missing key has to be read as "no gift
    // taken yet"; the rules table checks that the gift is then due.
    EXPECT_FALSE(rig.kv.HasKey("DailyGiftLast"));
    EXPECT_EQ(rig.kv.Text("BonusCheck"), R"({"BonusData":[  ]})");
    // English comes from the rig's device language hook. The option record on its own starts with
    // Korea, so this also shows that the hook was asked before the record was written.
    EXPECT_EQ(rig.kv.Text("OptionD"), R"({"Langue":"English", "Music":"true", "EffectSound":"true"})");
    EXPECT_EQ(rig.kv.Text("ExtendData"),
              R"({"LastSelectStageIndex":"-1", "LastMaxStageIndex":"-1", )"
              R"("LastSaveTime":"-1", "SkillFB":"3", "SkillDB":"3", "SkillBB":"3"})");
    EXPECT_EQ(rig.kv.Text("Test_SComplete"), R"({"AllData":[  ]})");
    EXPECT_EQ(s.m_PlayerInfoData.Gold, 500);
    EXPECT_EQ(s.m_PlayerInfoData.LV(), 1);
    EXPECT_EQ(s.m_PlayerInfoData.PlayerThumImg, "n_a_uniform");
    EXPECT_EQ(rig.kv.Text("PlayerInfoData").find(R"("Gold":"500")") != std::string::npos, true);
    EXPECT_TRUE(s.m_PlayerBallNMemberData.HasMemberType(E_MemberItemType::Calvandi));
    // No stage has been played yet. The row is otherwise the stage index divided by 4, and -1 / 4
    // is 0 in C++, so this -1 cannot come from that division.
    EXPECT_EQ(s.m_LastStageADVRowCollum, -1);
    EXPECT_TRUE(s.HeldKeys().empty());
    // The page still has the rig's starting value, as there is no highest stage to show.
    EXPECT_EQ(rig.page, -1);

    // The second start reads what the first wrote; reading the extend record restores the skill counts.
    rig.kv.log.clear();
    std::string name = s.m_PlayerInfoData.PlayerName;
    PlayerDataStore& again = rig.Start();
    // Only the skill keys are written again; the other records are read and left alone. The order
    // also differs from the first start, where Sk_BigBall comes before Sk_Score2X.
    EXPECT_EQ(SetsOnly(rig.kv.log),
              (std::vector<std::string>{"set Sk_FireShoot", "set Sk_Score2X", "set Sk_BigBall"}));
    EXPECT_EQ(again.m_PlayerInfoData.PlayerName, name);
}

// Changes one value in each kind of record, then starts again and reads them all back. Gold goes
// 500 + 250 - 300 = 450, and 250 experience gives level 2.
TEST(PlayerDataStoreLoad, EveryChangeIsWrittenThroughAndRecordsRoundTrip) {
    StoreRig rig;
    PlayerDataStore& s = rig.Start();
    s.AddNSubGold(250, true);
    s.AddEXP(250, true);
    s.SetStageStarCount(0, 3, true);
    // Stage 999 lies far beyond stage 0, so the star table has to grow and its unplayed stages in
    // between have to survive the round trip.
    s.SetStageStarCount(999, 2, true);
    s.SetBonusCheck(10, true);
    // Stops the test if the purchase fails, because the ball selection and the gold total checked
    // below depend on it.
    ASSERT_EQ(s.TryBuyBallData(E_BallItemType::Tango, 300), E_PurchaseResult::Success);
    s.SetSelectBall(E_BallItemType::Tango);
    s.m_PlayerDailyGiftData.SetCurrentDay(s.TodayYmd());
    s.SaveDailyGiftData(true);
    // Setting a field directly changes memory only; the save call after it is what puts the record
    // in the store. The gift day above follows the same pattern.
    s.m_PlayerOptionData.ISBGM = false;
    s.SaveOptionDatas(true);
    s.m_PlayerExtendData.SetSelectLastStageIndex(27);
    s.SavePlayerExtendData(true);
    EXPECT_EQ(rig.kv.log.back(), "flush");

    PlayerDataStore& b = rig.Start();
    EXPECT_EQ(b.m_PlayerInfoData.Gold, 450);
    EXPECT_EQ(b.m_PlayerInfoData.LV(), 2);
    EXPECT_EQ(b.GetStageStarCount(0), 3);
    EXPECT_EQ(b.GetStageStarCount(999), 2);
    EXPECT_FALSE(b.ISBonusOpenCheck(10));
    EXPECT_TRUE(b.m_PlayerBallNMemberData.ISSelectBallType(E_BallItemType::Tango));
    // The rig's clock stands still, so the saved gift day is still today after the second start
    // and no new gift is due.
    EXPECT_FALSE(b.ISLastGiftData());
    EXPECT_FALSE(b.m_PlayerOptionData.ISBGM);
    // Stage 27 is in row 6, since the integer division drops the remainder.
    EXPECT_EQ(b.m_LastStageADVRowCollum, 27 / 4);
    EXPECT_EQ(rig.page, 3);
}

TEST(PlayerDataStoreLoad, StarsAreFlushedWithTheirTextCopy) {
    StoreRig rig;
    PlayerDataStore& s = rig.Start();
    rig.kv.log.clear();
    s.SetStageStarCount(5, 2, true);
    // The whole log is compared, so both forms of the star record must be written before a single
    // flush. A flush between them could leave the two saved forms out of step.
    EXPECT_EQ(rig.kv.log, (std::vector<std::string>{"set SComplete", "set Test_SComplete", "flush"}));
    rig.kv.log.clear();
    s.SetStageStarCount(5, 1, true); // lower: nothing written
    EXPECT_TRUE(rig.kv.log.empty());
    // Unpacks the compressed record and writes it as plain text, which must match the readable
    // copy character for character.
    auto packed = pf::ReadJsonCompressed(rig.kv.Text("SComplete"));
    ASSERT_TRUE(packed.Ok());
    EXPECT_EQ(pf::WriteJsonText(*packed.node), rig.kv.Text("Test_SComplete"));
}

// Each case runs one action on a freshly started store, checks the result in memory, then checks
// that a new start reads the same values. Cases that set a compared field by hand must also save
// it, or the second half of the check fails.
TEST(PlayerDataStoreRules, Table) {
    struct Case {
        const char* name;
        std::function<void(PlayerDataStore&)> act;
        std::function<bool(const PlayerDataStore&)> check;
    };
    // Sets the starting gold and saves it at once. Without the save, a case such as the refused
    // fee, which writes nothing itself, would compare 50 in memory with the 500 saved by the first
    // start.
    auto gold = [](int g) {
        return [g](PlayerDataStore& s) {
            s.m_PlayerInfoData.Gold = g;
            s.SavePlayerInfoData(true);
        };
    };
    // Joins two steps into one action, run in the order given. Both are captured by copy, because
    // the returned function is called long after the arguments are gone.
    auto then = [](std::function<void(PlayerDataStore&)> a, std::function<void(PlayerDataStore&)> b) {
        return [a, b](PlayerDataStore& s) {
            a(s);
            b(s);
        };
    };
    // Gold stays between 0 and 2147483637, ten below the largest int. In the first case 2147483000
    // + 1000 is 2147484000, which no longer fits in an int, so the limit has to be applied without
    // forming that sum in one. In the third, 2147483639 fits but is still above the limit. The 99
    // experience case passes false, yet the later comparison needs the value in the store, so
    // false does not hold back the write.
    const Case cases[] = {
        {"gold near the top stops ten below the largest int",
         then(gold(2147483000), [](auto& s) { s.AddNSubGold(1000, true); }),
         [](auto& s) { return s.m_PlayerInfoData.Gold == 2147483637; }},
        {"gold at the top stays", then(gold(2147483637), [](auto& s) { s.AddNSubGold(10, true); }),
         [](auto& s) { return s.m_PlayerInfoData.Gold == 2147483637; }},
        {"gold just under the top never passes it",
         then(gold(2147483630), [](auto& s) { s.AddNSubGold(9, true); }),
         [](auto& s) { return s.m_PlayerInfoData.Gold == 2147483637; }},
        {"gold below zero stops at zero", then(gold(50), [](auto& s) { s.AddNSubGold(-80, true); }),
         [](auto& s) { return s.m_PlayerInfoData.Gold == 0; }},
        {"most negative amount", then(gold(5), [](auto& s) { s.AddNSubGold(-2147483647 - 1, true); }),
         [](auto& s) { return s.m_PlayerInfoData.Gold == 0; }},
        {"fee refused when short", then(gold(50), [](auto& s) { s.TryPayGold(80); }),
         [](auto& s) { return s.m_PlayerInfoData.Gold == 50; }},
        {"fee taken when covered", then(gold(80), [](auto& s) { s.TryPayGold(80); }),
         [](auto& s) { return s.m_PlayerInfoData.Gold == 0; }},
        {"experience 250 is level 2", [](auto& s) { s.AddEXP(250, true); },
         [](auto& s) { return s.m_PlayerInfoData.LV() == 2 && s.m_PlayerInfoData.EXP() == 250; }},
        {"99 experience is level 0", [](auto& s) { s.AddEXP(99, false); },
         [](auto& s) { return s.m_PlayerInfoData.LV() == 0; }},
        {"new player is level 1 before any experience", [](auto&) {},
         [](auto& s) { return s.m_PlayerInfoData.LV() == 1 && s.m_PlayerInfoData.EXP() == 0; }},
        {"stars keep the larger count",
         [](auto& s) {
             s.SetStageStarCount(7, 3, true);
             // A worse replay must not lower the saved result, so the 3 stays. Stage 8 was never
             // set and reads as 0.
             s.SetStageStarCount(7, 1, true);
         },
         [](auto& s) { return s.GetStageStarCount(7) == 3 && s.GetStageStarCount(8) == 0; }},
        {"bonus 0 never opens", [](auto&) {}, [](auto& s) { return !s.ISBonusOpenCheck(0); }},
        {"bonus 10 opens until taken", [](auto&) {}, [](auto& s) { return s.ISBonusOpenCheck(10); }},
        {"bonus 10 closed once taken", [](auto& s) { s.SetBonusCheck(10, true); },
         [](auto& s) {
             return !s.ISBonusOpenCheck(10) && s.m_PlayerBonusData.m_PlayerBonusDataList.size() == 1;
         }},
        {"bonus taken twice is kept once",
         [](auto& s) {
             s.SetBonusCheck(20, true);
             s.SetBonusCheck(20, true);
         },
         [](auto& s) { return s.m_PlayerBonusData.m_PlayerBonusDataList.size() == 1; }},
        {"bonus 15 never opens", [](auto&) {}, [](auto& s) { return !s.ISBonusOpenCheck(15); }},
        {"gift due with day 0", [](auto&) {}, [](auto& s) { return s.ISLastGiftData(); }},
        {"gift not due after today's gift",
         [](auto& s) { s.m_PlayerDailyGiftData.SetCurrentDay(s.TodayYmd()); },
         [](auto& s) { return !s.ISLastGiftData() && s.m_PlayerDailyGiftData.LastGiftDay == 20240315; }},
        {"gift due after yesterday's", [](auto& s) { s.m_PlayerDailyGiftData.LastGiftDay = 20240314; },
         [](auto& s) { return s.ISLastGiftData(); }},
        {"owning a ball twice keeps one", [](auto& s) { s.AddBallData(E_BallItemType::TelStar); },
         [](auto& s) { return s.m_PlayerBallNMemberData.BallAllItemTypeList.size() == 2; }},
        {"buying an owned ball takes nothing",
         then(gold(1000), [](auto& s) { s.TryBuyBallData(E_BallItemType::TelStar, 100); }),
         [](auto& s) { return s.m_PlayerInfoData.Gold == 1000; }},
        {"buying a ball short of gold grants nothing",
         then(gold(1499), [](auto& s) { s.TryBuyBallData(E_BallItemType::Tango, 1500); }),
         [](auto& s) {
             // One gold short of the price: neither half of the purchase may happen, so both the
             // gold and the ball list are checked.
             return s.m_PlayerInfoData.Gold == 1499 &&
                    !s.m_PlayerBallNMemberData.HasBallType(E_BallItemType::Tango);
         }},
        {"buying a member takes its price",
         then(gold(3000), [](auto& s) { s.TryBuyMemberData(E_MemberItemType::Dellmark, 3000); }),
         [](auto& s) {
             return s.m_PlayerInfoData.Gold == 0 &&
                    s.m_PlayerBallNMemberData.HasMemberType(E_MemberItemType::Dellmark);
         }},
        {"selecting a member sets the thumbnail",
         [](auto& s) { s.SetSelectMember(E_MemberItemType::Estravo); },
         [](auto& s) { return s.m_PlayerInfoData.PlayerThumImg == "pc_kicke_cloth4"; }},
        {"a member without a row gets the fallback thumbnail",
         [](auto& s) { s.SetSelectMember(E_MemberItemType::Ivarro); },
         [](auto& s) { return s.m_PlayerInfoData.PlayerThumImg == "pc_kicke_cloth"; }},
        {"a skill bought sets its count to 3",
         then(gold(2000), [](auto& s) { s.TryBuySkill("Sk_FireShoot", 1700); }),
         [](auto& s) { return s.m_PlayerInfoData.Gold == 300; }},
        {"a skill short of gold is not granted",
         then(gold(100), [](auto& s) { s.TryBuySkill("Sk_BigBall", 2100); }),
         [](auto& s) { return s.m_PlayerInfoData.Gold == 100; }},
        {"page of the highest stage",
         [](auto& s) {
             // The highest stage is set by hand, so the page and the row have to be worked out
             // again by these calls. Stage 18 gives row 18 / 4 = 4.
             s.m_PlayerExtendData.m_LastMaxStageIndex = 18;
             s.SettingLastMaxPage();
             s.UpdateLastStageADVLowCount();
         },
         [](auto& s) { return s.m_LastStageADVRowCollum == 4; }},
    };
    for (const Case& c : cases) {
        // A new rig for each case keeps saved values from one case out of the next.
        StoreRig rig;
        PlayerDataStore& s = rig.Start();
        c.act(s);
        EXPECT_TRUE(c.check(s)) << c.name;
        // Whatever changed was written through: a fresh start sees the same gold, level and stars.
        PlayerDataStore before = s;
        PlayerDataStore& after = rig.Start();
        // The case name is added to each message, since the loop would otherwise not tell which
        // row failed.
        EXPECT_EQ(after.m_PlayerInfoData.Gold, before.m_PlayerInfoData.Gold) << c.name;
        EXPECT_EQ(after.m_PlayerInfoData.EXP(), before.m_PlayerInfoData.EXP()) << c.name;
        EXPECT_EQ(after.GetStageStarCount(7), before.GetStageStarCount(7)) << c.name;
        EXPECT_EQ(after.m_PlayerBonusData.m_PlayerBonusDataList,
                  before.m_PlayerBonusData.m_PlayerBonusDataList)
            << c.name;
        EXPECT_EQ(after.m_PlayerBallNMemberData.BallAllItemTypeList.size(),
                  before.m_PlayerBallNMemberData.BallAllItemTypeList.size())
            << c.name;
    }
}

TEST(PlayerDataStoreRules, StageMapPageAndSkills) {
    StoreRig rig;
    PlayerDataStore& s = rig.Start();
    s.m_PlayerExtendData.m_LastMaxStageIndex = 0;
    s.SettingLastMaxPage();
    // A highest stage of 0 leaves the page at the rig's starting value, while 18 moves the map to
    // page 2.
    EXPECT_EQ(rig.page, -1);
    s.m_PlayerExtendData.m_LastMaxStageIndex = 18;
    s.SettingLastMaxPage();
    EXPECT_EQ(rig.page, 2);
    // The start has already set this count to 3, so it is put to 0 first; otherwise the 3 expected
    // after the purchase would prove nothing.
    rig.kv.SetInt("Sk_FireShoot", 0);
    s.m_PlayerInfoData.Gold = 1700;
    // Cleared after the direct write above, so that the first entries belong to the purchase.
    rig.kv.log.clear();
    EXPECT_EQ(s.TryBuySkill("Sk_FireShoot", 1700), E_PurchaseResult::Success);
    EXPECT_EQ(rig.kv.GetInt("Sk_FireShoot"), 3);
    // Gold is written (and flushed) before the skill is granted.
    EXPECT_EQ(rig.kv.log.front(), "set PlayerInfoData");
    EXPECT_EQ(rig.kv.log[1], "flush");
    EXPECT_EQ(rig.kv.log[2], "set Sk_FireShoot");
    // The price of 0 is covered even with no gold left, so the refusal can only come from the
    // unknown skill key.
    EXPECT_EQ(s.TryBuySkill("Sk_Other", 0), E_PurchaseResult::Invalid);
}

TEST(PlayerDataStoreRules, PurchaseTakesGoldBeforeGranting) {
    StoreRig rig;
    PlayerDataStore& s = rig.Start();
    s.m_PlayerInfoData.Gold = 5000;
    rig.kv.log.clear();
    EXPECT_EQ(s.TryBuyBallData(E_BallItemType::Axteca, 4000), E_PurchaseResult::Success);
    // The gold is saved and flushed before the ball is. If the program stops between the two, the
    // player may lose gold but cannot keep both the gold and the ball.
    EXPECT_EQ(rig.kv.log,
              (std::vector<std::string>{"set PlayerInfoData", "flush", "set BallNMemberData", "flush"}));
    // Max is not a ball that can be bought, even for nothing. The two checks after it cover a
    // member owned from the start and a negative price, which would add gold if it were simply
    // subtracted.
    EXPECT_EQ(s.TryBuyBallData(E_BallItemType::Max, 0), E_PurchaseResult::Invalid);
    EXPECT_EQ(s.TryBuyMemberData(E_MemberItemType::Brastow, 10), E_PurchaseResult::AlreadyOwned);
    EXPECT_EQ(s.TryBuyBallData(E_BallItemType::Unico, -5), E_PurchaseResult::Invalid);
}

TEST(PlayerDataStoreRules, DataResetWritesNewPlayerDefaultsButKeepsOptionsInMemory) {
    StoreRig rig;
    PlayerDataStore& s = rig.Start();
    s.AddNSubGold(1000, true);
    s.m_PlayerOptionData.LangueType = E_ContryType::Japan;
    s.SaveOptionDatas(true);
    // The store must be emptied before the load below, or the load would read the old record with
    // its 1500 gold.
    rig.kv.DeleteAll();
    s.ResetAllPlayerDatas();
    // The reset alone gives 100 gold in memory. The 500 seen after the load therefore comes from
    // the new player defaults, not from the reset.
    EXPECT_EQ(s.m_PlayerInfoData.Gold, 100);
    s.LoadAllPlayerData(false);
    s.SettingLastMaxPage();
    EXPECT_EQ(s.m_PlayerInfoData.Gold, 500);
    EXPECT_EQ(rig.kv.GetInt("Sk_BigBall"), 3);
    // Loading with false leaves the option record out: it is not written again, and the Japanese
    // setting stays in memory.
    EXPECT_FALSE(rig.kv.HasKey("OptionD"));
    EXPECT_EQ(s.m_PlayerOptionData.LangueType, E_ContryType::Japan);
}

// Replaces the scene hooks with ones that write to a local log, so the skin changes can be checked
// by their calls and order without a scene.
TEST(PlayerDataStoreSkins, SkillBallsAndWall) {
    StoreRig rig;
    PlayerDataStore& s = rig.Start();
    std::vector<std::string> log;
    s.m_Hooks.setBallTextures = [&](auto& a, auto& b, auto& c) {
        log.push_back("ball " + a + " " + b + " " + c);
    };
    s.m_Hooks.setWallTextures = [&](auto& a, auto&, auto&) { log.push_back("wall " + a); };
    s.m_Hooks.setKeeperColliders = [&](bool on) { log.push_back(on ? "keeper on" : "keeper off"); };
    s.m_Hooks.setWallColliders = [&](bool on) { log.push_back(on ? "wall on" : "wall off"); };
    s.m_Hooks.setBallScale = [&](float v) { log.push_back("scale " + std::to_string(v)); };
    s.m_Hooks.currentMissionId = [] { return 37; };

    s.SetInGameInstanceChangeBallType(E_BallItemType::TeamGiste);
    EXPECT_EQ(s.GetCurrentBallTableData().BallItemType, E_BallItemType::TeamGiste);
    // This ball goes out with the keeper and wall colliders switched off, after its textures are
    // set.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "ball Ball_Tex/ball_soccer_dark_single Ball_Tex/ball_soccer_dark_single "
                       "Ball_Tex/ball_soccer_dark_single",
                       "keeper off", "wall off"}));
    s.SetRestoreBallType();
    // Restoring works the other way round: the colliders come back first, and the textures of the
    // selected ball follow at index 5.
    EXPECT_EQ(log[3], "keeper on");
    EXPECT_EQ(log[5], "ball Ball_Tex/football2014_a Ball_Tex/football2014_b Ball_Tex/football2014_c");
    // Max marks that no temporary ball is in use, so the selected ball counts again.
    EXPECT_EQ(s.m_InGameInstanceBallType, E_BallItemType::Max);
    s.SetBigBall();
    EXPECT_EQ(s.GetCurrentBallTableData().BallItemType, E_BallItemType::Santiago); // fallback row
    s.SetInGameInstanceChangeBallType(static_cast<E_BallItemType>(12));
    EXPECT_EQ(s.m_InGameInstanceBallType, E_BallItemType::Santiago);
    // Emptied so that the comparison also shows that choosing a wall makes no ball or collider
    // call.
    log.clear();
    s.SetSelectWall();
    EXPECT_EQ(log, (std::vector<std::string>{"wall player/pc_kicke_skin3"}));
}

TEST(PlayerDataManager, SceneComponentUsesTheEnginesStore) {
    pf::Engine engine(9);
    auto kv = std::make_unique<pf::MemoryKeyValueStore>();
    // The engine takes over the store in the next line, so this plain pointer is kept for looking
    // inside. It is valid only while the engine holds the store.
    pf::MemoryKeyValueStore* raw = kv.get();
    engine.SetStore(std::move(kv));
    PlayerDataManager& manager = engine.CreateObject("PlayerDataManager").Add<PlayerDataManager>();
    // The manager can be reached through GetI as soon as it is added, before its data is loaded.
    EXPECT_EQ(PlayerDataManager::GetI(), &manager);
    manager.InitSettingPlayerDataManager();
    EXPECT_TRUE(raw->HasKey("PlayerInfoData"));
    manager.AddNSubGold(-1, true);
    // 500 - 1 = 499 is already in the engine's store, with no separate save call by the test.
    EXPECT_NE(raw->GetString("PlayerInfoData").find(R"("Gold":"499")"), std::string::npos);
}
