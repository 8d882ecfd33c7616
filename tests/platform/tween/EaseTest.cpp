/*
 * Checks the easing curves as plain functions and as used by tweens. One parameterised suite
 * applies the same end-point rules to each ease in turn, a second compares the In, Out and InOut
 * forms of a family with each other, and a few known values pin down the actual shapes. The tween
 * tests confirm that the last step lands on the exact end value whatever the curve returns.
 */
#include "platform/tween/Ease.h"

#include "TweenFixture.h"

#include <cmath>
#include <string>

namespace {

// The parameter is the ease's integer value, which relies on the enum running without gaps from 0
// to kEaseCount - 1.
class EveryEase : public ::testing::TestWithParam<int> {
protected:
    pf::Ease ease() const { return static_cast<pf::Ease>(GetParam()); }
};

// Names each test instance after its ease. GoogleTest requires these names to be unique and made
// of letters, digits and underscores.
std::string EaseLabel(const ::testing::TestParamInfo<int>& info) {
    return std::string(pf::EaseName(static_cast<pf::Ease>(info.param)));
}

TEST_P(EveryEase, StartsAtZeroAndEndsExactlyAtOne) {
    EXPECT_EQ(pf::EaseValue(ease(), 0.0f), 0.0f);
    EXPECT_EQ(pf::EaseValue(ease(), 1.0f), 1.0f);
    // Out of range progress is clamped, never extrapolated.
    EXPECT_EQ(pf::EaseValue(ease(), -0.5f), 0.0f);
    EXPECT_EQ(pf::EaseValue(ease(), 1.5f), 1.0f);
}

TEST_P(EveryEase, IsContinuousAtTheEnds) {
    // The pinned ends must not hide a jump in the curve.
    EXPECT_NEAR(pf::EaseValue(ease(), 1e-6f), 0.0f, 0.01f);
    EXPECT_NEAR(pf::EaseValue(ease(), 1.0f - 1e-6f), 1.0f, 0.01f);
}

TEST_P(EveryEase, ATweenWithItLandsOnTheExactEndValue) {
    pf::Engine engine;
    auto& tweens = engine.Module<pf::TweenEngine>();
    // Neither 0.1 nor 0.7 is exact in binary, so start plus difference could miss the end by a
    // rounding error. The exact comparison below needs the end value itself to be written.
    float value = 0.1f;
    int completed = 0;
    tweens
        .To<float>(
            {}, [&] { return value; }, [&](float v) { value = v; }, 0.7f, 1.0f / 3.0f)
        .SetEase(ease())
        .OnComplete([&] { ++completed; });
    // A third of a second is 20 frames at 60 per second; 25 leave a margin for rounding.
    for (int i = 0; i < 25; ++i)
        engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(value, 0.7f);
    EXPECT_EQ(completed, 1);
}

INSTANTIATE_TEST_SUITE_P(Eases, EveryEase, ::testing::Range(0, pf::kEaseCount), EaseLabel);

struct Family {
    pf::Ease in, out, inOut;
};

class EaseFamily : public ::testing::TestWithParam<Family> {};

TEST_P(EaseFamily, InMirrorsOutAndInOutIsHalfWayAtTheMiddle) {
    const Family f = GetParam();
    for (float t = 0.05f; t < 1.0f; t += 0.05f) {
        // In played backwards and upside down is Out. For Quad at t = 0.3, In gives 0.09 and Out
        // at 0.7 gives 0.91, which is 1 - 0.09.
        EXPECT_NEAR(pf::EaseValue(f.in, t), 1.0f - pf::EaseValue(f.out, 1.0f - t), 2e-5f) << "t = " << t;
        // InOut is In on the first half and Out on the second, each squeezed into half the time.
        const float inOut = pf::EaseValue(f.inOut, t);
        // For Quad, t = 0.25 gives half of In(0.5) = 0.125, and t = 0.75 gives 0.5 plus half of
        // Out(0.5) = 0.875.
        const float expected = t < 0.5f ? 0.5f * pf::EaseValue(f.in, 2.0f * t)
                                        : 0.5f + 0.5f * pf::EaseValue(f.out, 2.0f * t - 1.0f);
        // The InOut forms of Back and Elastic are not held to the squeezed halves; for them only
        // the midpoint below is checked.
        if (f.inOut != pf::Ease::InOutBack && f.inOut != pf::Ease::InOutElastic) {
            EXPECT_NEAR(inOut, expected, 2e-5f) << "t = " << t;
        }
    }
    EXPECT_NEAR(pf::EaseValue(f.inOut, 0.5f), 0.5f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Families, EaseFamily,
    ::testing::Values(Family{pf::Ease::InSine, pf::Ease::OutSine, pf::Ease::InOutSine},
                      Family{pf::Ease::InQuad, pf::Ease::OutQuad, pf::Ease::InOutQuad},
                      Family{pf::Ease::InCubic, pf::Ease::OutCubic, pf::Ease::InOutCubic},
                      Family{pf::Ease::InQuart, pf::Ease::OutQuart, pf::Ease::InOutQuart},
                      Family{pf::Ease::InQuint, pf::Ease::OutQuint, pf::Ease::InOutQuint},
                      Family{pf::Ease::InExpo, pf::Ease::OutExpo, pf::Ease::InOutExpo},
                      Family{pf::Ease::InCirc, pf::Ease::OutCirc, pf::Ease::InOutCirc},
                      Family{pf::Ease::InBack, pf::Ease::OutBack, pf::Ease::InOutBack},
                      Family{pf::Ease::InElastic, pf::Ease::OutElastic, pf::Ease::InOutElastic},
                      Family{pf::Ease::InBounce, pf::Ease::OutBounce, pf::Ease::InOutBounce}));

TEST(Ease, KnownValues) {
    EXPECT_FLOAT_EQ(pf::EaseValue(pf::Ease::Linear, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(pf::EaseValue(pf::Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(pf::EaseValue(pf::Ease::InCubic, 0.5f), 0.125f);
    EXPECT_NEAR(pf::EaseValue(pf::Ease::OutSine, 0.5f), std::sqrt(0.5f), 1e-6f);
    // Back overshoots below zero early on; OutBounce touches 1 at 1 / 2.75.
    EXPECT_LT(pf::EaseValue(pf::Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(pf::EaseValue(pf::Ease::OutBack, 0.8f), 1.0f);
    EXPECT_NEAR(pf::EaseValue(pf::Ease::OutBounce, 1.0f / 2.75f), 1.0f, 1e-5f);
}

TEST_F(TweenTest, CustomCurveShapesTheTweenButTheEndIsExact) {
    float value = 0;
    tweens.Value(0.0f, 10.0f, 1.0f, [&](float v) { value = v; })
        .SetEase([](float t) { return t * 0.5f; }) // never reaches 1 by itself
        .SetLoops(1);
    // Half the time gives 0.5, which the curve halves to 0.25, so the value is about 2.5 of 10.
    Frames(30);
    EXPECT_NEAR(value, 2.5f, 0.1f);
    // The curve alone would stop at 5. The 61 frames in total pass the one-second end, where the
    // tween writes 10 regardless of the curve.
    Frames(31);
    EXPECT_EQ(value, 10.0f);
}

} // namespace
