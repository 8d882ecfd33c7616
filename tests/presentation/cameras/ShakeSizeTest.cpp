// Shake strengths by size, and the size a goal's details give.
#include "presentation/CameraShakeSize.h"

#include <gtest/gtest.h>

namespace {

TEST(ShakeSize, StrengthBySizeAndNoneForMax) {
    // The default strengths are the ones under test: 0.2 for Small, 0.3 for Middle and 0.4 for
    // Big.
    const ShakeStrengths s;
    float out = -1.f;
    ASSERT_TRUE(ShakeStrengthFor(E_CameraShakeType::Small, s, out));
    EXPECT_EQ(out, 0.2f);
    ASSERT_TRUE(ShakeStrengthFor(E_CameraShakeType::Middle, s, out));
    EXPECT_EQ(out, 0.3f);
    ASSERT_TRUE(ShakeStrengthFor(E_CameraShakeType::Big, s, out));
    EXPECT_EQ(out, 0.4f);
    // Set to a value no size gives, so the last check proves that both refused calls leave the
    // output untouched. A caller has to look at the returned bool before using the strength.
    out = -1.f;
    EXPECT_FALSE(ShakeStrengthFor(E_CameraShakeType::Max, s, out));
    EXPECT_FALSE(ShakeStrengthFor(static_cast<E_CameraShakeType>(7), s, out));
    EXPECT_EQ(out, -1.f);
}

// The first four fields are the goal's details in the order ShakeSizeForGoal takes them; size is
// the expected answer, with Max standing for no shake.
struct GoalCase {
    Area area;
    eTarget ring;
    eTarget bonus;
    eBonusMode kind;
    E_CameraShakeType size;
};

class GoalShake : public ::testing::TestWithParam<GoalCase> {};

TEST_P(GoalShake, Size) {
    const GoalCase& c = GetParam();
    EXPECT_EQ(ShakeSizeForGoal(c.area, c.ring, c.bonus, c.kind), c.size);
}

using S = E_CameraShakeType;
// A hit ring or bonus target outranks the area: CornerLeft alone is Big, but with a Red ring it is
// Middle and with a Ball bonus Small. For a bonus target the kind decides, from x2 Small over x4
// Middle to x6 Big. The last row shows that a kind without a bonus target is ignored, so Top keeps
// its Middle.
INSTANTIATE_TEST_SUITE_P(
    Goals, GoalShake,
    ::testing::Values(GoalCase{Area::Top, eTarget::None, eTarget::None, eBonusMode::none, S::Middle},
                      GoalCase{Area::Left, eTarget::None, eTarget::None, eBonusMode::none, S::Small},
                      GoalCase{Area::Right, eTarget::None, eTarget::None, eBonusMode::none, S::Small},
                      GoalCase{Area::CornerLeft, eTarget::None, eTarget::None, eBonusMode::none, S::Big},
                      GoalCase{Area::CornerRight, eTarget::None, eTarget::None, eBonusMode::none, S::Big},
                      GoalCase{Area::Normal, eTarget::None, eTarget::None, eBonusMode::none, S::Max},
                      GoalCase{Area::Normal, eTarget::Yellow, eTarget::None, eBonusMode::none, S::Big},
                      GoalCase{Area::CornerLeft, eTarget::Red, eTarget::None, eBonusMode::none, S::Middle},
                      GoalCase{Area::Top, eTarget::Blue, eTarget::None, eBonusMode::none, S::Small},
                      GoalCase{Area::Normal, eTarget::None, eTarget::Yellow, eBonusMode::x2, S::Small},
                      GoalCase{Area::Normal, eTarget::None, eTarget::Yellow, eBonusMode::x4, S::Middle},
                      GoalCase{Area::Left, eTarget::None, eTarget::Yellow, eBonusMode::x6, S::Big},
                      GoalCase{Area::CornerLeft, eTarget::None, eTarget::Yellow, eBonusMode::Ball, S::Small},
                      GoalCase{Area::Normal, eTarget::None, eTarget::Yellow, eBonusMode::Time, S::Small},
                      GoalCase{Area::Top, eTarget::None, eTarget::None, eBonusMode::x6, S::Middle}));

} // namespace
