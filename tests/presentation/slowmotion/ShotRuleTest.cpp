// Which kicks slow down: the rule shared by slow motion and the camera cut-away.
#include "presentation/ShotRule.h"
#include "platform/math/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Numbers the kicks from 1 and carries one count and one random source through all of them, since
// DecideShot updates the count it is given. With period 4 the count goes 1, 2, 3 and the fourth
// kick is chosen.
std::vector<int> ChosenKicks(const ShotRule& rule, int kicks, std::uint32_t seed = 3) {
    pf::Random random(seed);
    int count = 0;
    std::vector<int> chosen;
    for (int k = 1; k <= kicks; ++k)
        if (DecideShot(rule, count, random).chosen) chosen.push_back(k);
    return chosen;
}

struct RuleCase {
    const char* name;
    ShotRule rule;
    int kicks;
    std::vector<int> chosen;
};

class ShotRuleTable : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ShotRuleTable, PicksTheseKicks) {
    const RuleCase& c = GetParam();
    EXPECT_EQ(ChosenKicks(c.rule, c.kicks), c.chosen) << c.name;
}

// Period 4 over 13 kicks gives 4, 8 and 12, with kick 13 starting a new round. A period of 0 takes
// every kick under Sometimes but none under None or Max, so the type is decisive before the period
// is.
INSTANTIATE_TEST_SUITE_P(
    Kicks, ShotRuleTable,
    ::testing::Values(
        RuleCase{"cut-away default period", {E_SlowMotionType::Sometimes, 4, 5}, 13, {4, 8, 12}},
        RuleCase{"slow-motion period", {E_SlowMotionType::Sometimes, 10, 10}, 25, {10, 20}},
        RuleCase{"period 1", {E_SlowMotionType::Sometimes, 1, 10}, 3, {1, 2, 3}},
        RuleCase{"period 0 takes every kick", {E_SlowMotionType::Sometimes, 0, 10}, 3, {1, 2, 3}},
        RuleCase{"always", {E_SlowMotionType::Always, 4, 5}, 3, {1, 2, 3}},
        RuleCase{"none", {E_SlowMotionType::None, 0, 5}, 5, {}},
        RuleCase{"off by default", {E_SlowMotionType::Max, 0, 5}, 5, {}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(ShotRule, NoneAndMaxLeaveTheChoiceAndTheCountAsTheyWere) {
    pf::Random random(1);
    for (E_SlowMotionType type : {E_SlowMotionType::None, E_SlowMotionType::Max}) {
        // Starts at 2 and not 0, so that either a reset or an increment would show.
        int count = 2;
        const ShotDecision d = DecideShot({type, 4, 5}, count, random);
        EXPECT_FALSE(d.decided);
        EXPECT_EQ(count, 2);
    }
}

TEST(ShotRule, TheCountRestartsAfterEachChosenKick) {
    pf::Random random(1);
    int count = 0;
    const ShotRule rule{E_SlowMotionType::Sometimes, 4, 5};
    std::vector<int> counts;
    for (int k = 0; k < 5; ++k) {
        DecideShot(rule, count, random);
        counts.push_back(count);
    }
    // The count as it stands after each call: the fourth kick is chosen and leaves 0, so the fifth
    // counts as 1 again.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 0, 1}));
}

TEST(ShotRule, RandomTimesTakesAKickWhenTheDrawIsTheTopValue) {
    pf::Random random(11);
    int count = 0;
    int chosen = 0;
    const ShotRule rule{E_SlowMotionType::RandomTimes, 10, 10};
    for (int k = 0; k < 2000; ++k) {
        const ShotDecision d = DecideShot(rule, count, random);
        ASSERT_TRUE(d.decided);
        ASSERT_GE(d.draw, 0);
        ASSERT_LT(d.draw, 10);
        // Draws run from 0 to 9 and only 9 takes the kick; decided stays true for the other draws,
        // unlike under None and Max.
        EXPECT_EQ(d.chosen, d.draw == 9);
        chosen += d.chosen;
        EXPECT_LT(count, 10);
    }
    // About one kick in ten (200 of 2000); a fixed seed gives one exact run.
    EXPECT_GT(chosen, 150);
    // The spread of 2000 draws at one in ten is about 13, so both bounds lie more than three
    // spreads from 200 and another seed would rarely break them.
    EXPECT_LT(chosen, 250);
}

} // namespace
