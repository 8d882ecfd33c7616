// 100,000 random gold changes, fees, purchases and rewards: gold stays within
// 0..2147483637 and nothing is granted unless its full price was taken.
#include "StoreFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

TEST(GoldProperty, RandomOperationsKeepGoldInRangeAndNeverGrantUnpaid) {
    StoreRig rig;
    PlayerDataStore& s = rig.Start();
    // The fixed seed makes a failing run repeat exactly, so the operation number in the message
    // leads back to the same step.
    std::mt19937 gen(20240315);
    // Mixes everyday amounts with both ends of int, where a careless addition or a change of sign
    // would overflow.
    auto amount = [&]() -> int {
        switch (gen() % 6) {
        case 0:
            return static_cast<int>(gen() % 2001) - 1000;
        case 1:
            return static_cast<int>(gen() % 100001);
        case 2:
            return INT_MAX;
        case 3:
            return INT_MIN;
        case 4:
            return static_cast<int>(gen());
        default:
            return -static_cast<int>(gen() % 50000);
        }
    };
    auto price = [&]() -> int {
        switch (gen() % 4) {
        case 0:
            return static_cast<int>(gen() % 50000);
        case 1:
            return static_cast<int>(gen() % 3000);
        case 2:
            return INT_MAX;
        default:
            // The remainder keeps the sign of the cast value, so prices run from -99999 to 99999.
            return static_cast<int>(gen()) % 100000; // negative now and then
        }
    };
    const char* skills[] = {"Sk_FireShoot", "Sk_Score2X", "Sk_BigBall"};
    int grants = 0, refusals = 0;
    for (int i = 0; i < 100000; ++i) {
        // Ownership goes back to the defaults every 64 rounds; otherwise everything would soon be
        // owned and each later purchase refused.
        if (i % 64 == 0) s.m_PlayerBallNMemberData.InitAddDefaultBallNMemberData();
        const long long before = s.m_PlayerInfoData.Gold;
        const int op = static_cast<int>(gen() % 6);
        const int p = price();
        bool granted = false;
        switch (op) {
        case 0:
            s.AddNSubGold(amount(), gen() % 2);
            break;
        case 1:
            s.AddNSubGold(PlayerDataStore::AddADVViewGold, true);
            break; // a reward
        case 2:
            granted = s.TryPayGold(p);
            break;
        case 3: {
            // Draws 0 to 9, while the ball table ends at 8, so a kind without a row is tried as
            // well.
            auto ball = static_cast<E_BallItemType>(gen() % 10);
            bool had = s.m_PlayerBallNMemberData.HasBallType(ball);
            granted = s.TryBuyBallData(ball, p) == E_PurchaseResult::Success;
            // Success must mean that the ball is newly owned: one already held may not be sold
            // again, and a refusal may not hand it over.
            ASSERT_EQ(granted, !had && s.m_PlayerBallNMemberData.HasBallType(ball));
            break;
        }
        case 4: {
            auto kind = static_cast<E_MemberItemType>(gen() % 9);
            bool had = s.m_PlayerBallNMemberData.HasMemberType(kind);
            granted = s.TryBuyMemberData(kind, p) == E_PurchaseResult::Success;
            ASSERT_EQ(granted, !had && s.m_PlayerBallNMemberData.HasMemberType(kind));
            break;
        }
        default: {
            const char* key = skills[gen() % 3];
            // Emptied first, so that the count of 3 checked below can come only from this
            // purchase.
            rig.kv.SetInt(key, 0);
            granted = s.TryBuySkill(key, p) == E_PurchaseResult::Success;
            ASSERT_EQ(granted, rig.kv.GetInt(key) == 3);
            break;
        }
        }
        const long long after = s.m_PlayerInfoData.Gold;
        ASSERT_GE(after, 0) << "op " << i;
        ASSERT_LE(after, PlayerInfoData::kMaxGold) << "op " << i;
        // Operations 0 and 1 change gold without a price; from 2 on, each one is a payment of p.
        if (op >= 2) {
            if (granted) {
                // A negative price has to be refused, since taking it would add gold to the
                // player.
                ASSERT_GE(p, 0);
                ASSERT_EQ(before - after, p) << "op " << i << " granted without the full price";
                ++grants;
            } else {
                ASSERT_EQ(after, before) << "op " << i << " took gold without granting";
                ++refusals;
            }
        }
        // Keeps the write log from growing through 100,000 rounds.
        if (i % 4096 == 0) rig.kv.log.clear();
    }
    // Both outcomes must be common, or the checks above would pass without having tested much.
    EXPECT_GT(grants, 1000);
    EXPECT_GT(refusals, 1000);
    // The stored gold is the gold in memory.
    const int gold = s.m_PlayerInfoData.Gold;
    // Starting again reads the gold back from the stored keys, so a change that reached only
    // memory would show here.
    EXPECT_EQ(rig.Start().m_PlayerInfoData.Gold, gold);
}
