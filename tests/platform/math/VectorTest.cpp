/*
 * Checks vector algebra in a left-handed frame with +x right, +y up and +z forward. Zero-length
 * input has fixed answers, tested beside the ordinary cases: normalising it or projecting onto it
 * gives the zero vector, and an angle from it is 0. SmoothDamp alone keeps state between calls, in
 * the velocity passed back in.
 */
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

#include "MathExpect.h"

#include <gtest/gtest.h>

namespace {

using pf::Vector2;
using pf::Vector3;

TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
    // Going round in the order x, y, z, two neighbours give the next axis. Swapping the factors
    // flips the sign, and parallel vectors give zero.
    const struct {
        Vector3 a, b, expected;
    } cases[] = {
        {Vector3::Right(), Vector3::Up(), Vector3::Forward()},
        {Vector3::Up(), Vector3::Forward(), Vector3::Right()},
        {Vector3::Forward(), Vector3::Right(), Vector3::Up()},
        {Vector3::Up(), Vector3::Right(), Vector3::Back()},
        {{2, 0, 0}, {4, 0, 0}, Vector3::Zero()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pf::Cross(c.a, c.b), c.expected);
}

TEST(Vector3, NormalizedGivesZeroForTinyVectors) {
    EXPECT_TRUE(VecNear(pf::Normalized(Vector3{3, 0, 4}), {0.6f, 0, 0.8f}, 1e-6f));
    // A length of 1e-6 counts as zero, since dividing by so small a value would turn rounding
    // noise into a direction.
    EXPECT_EQ(pf::Normalized(Vector3{1e-6f, 0, 0}), Vector3::Zero());
    EXPECT_EQ(pf::Normalized(Vector3::Zero()), Vector3::Zero());
    EXPECT_EQ(pf::Normalized(Vector2{1e-6f, 0}), Vector2::Zero());
}

TEST(Vector3, AnglesInDegrees) {
    // Angle has no sign, so left and right of forward are both 90. SignedAngle takes the sign from
    // the side of the turn about the given axis, which makes left -90 about up.
    const struct {
        Vector3 from, to;
        float angle, signedAboutUp;
    } cases[] = {
        {Vector3::Forward(), Vector3::Right(), 90, 90},
        {Vector3::Forward(), Vector3::Left(), 90, -90},
        {Vector3::Forward(), {1, 0, 1}, 45, 45},
        {Vector3::Forward(), Vector3::Back(), 180, 180},
        {Vector3::Forward(), Vector3::Forward() * 5.0f, 0, 0},
        {Vector3::Zero(), Vector3::Forward(), 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(pf::Angle(c.from, c.to), c.angle, 1e-3f);
        EXPECT_NEAR(pf::SignedAngle(c.from, c.to, Vector3::Up()), c.signedAboutUp, 1e-3f);
    }
    EXPECT_NEAR(pf::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f, 1e-3f);
    EXPECT_NEAR(pf::SignedAngle(Vector2::Up(), Vector2::Right()), -90.0f, 1e-3f);
}

TEST(Vector3, ProjectionAndReflection) {
    Vector3 v{3, 4, 5};
    // The axis has length 2, so the dot product of 8 is divided by the squared length, 4, before
    // it scales the axis: 8 / 4 * 2 = 4.
    EXPECT_TRUE(VecNear(pf::Project(v, {0, 2, 0}), {0, 4, 0}));
    EXPECT_TRUE(VecNear(pf::ProjectOnPlane(v, Vector3::Up()), {3, 0, 5}));
    EXPECT_EQ(pf::Project(v, Vector3::Zero()), Vector3::Zero());
    // A ball falling onto the ground bounces up with its sideways speed kept.
    EXPECT_TRUE(VecNear(pf::Reflect({1, -2, 3}, Vector3::Up()), {1, 2, 3}));
}

TEST(Vector3, MovesAndClampsWithoutOvershoot) {
    EXPECT_TRUE(VecNear(pf::MoveTowards(Vector3::Zero(), {10, 0, 0}, 4), {4, 0, 0}));
    EXPECT_EQ(pf::MoveTowards(Vector3::Zero(), {1, 0, 0}, 4), (Vector3{1, 0, 0}));
    EXPECT_TRUE(VecNear(pf::ClampMagnitude(Vector3{0, 6, 8}, 5), {0, 3, 4}));
    EXPECT_EQ(pf::ClampMagnitude(Vector3{0, 3, 0}, 5), (Vector3{0, 3, 0}));
    EXPECT_EQ(pf::Lerp(Vector3::Zero(), Vector3::One(), 2.0f), Vector3::One());
    EXPECT_EQ(pf::LerpUnclamped(Vector3::Zero(), Vector3::One(), 2.0f), Vector3::One() * 2.0f);
}

TEST(Vector3, SmoothDampSettlesOnTarget) {
    Vector3 pos{0, 0, 0}, velocity;
    const Vector3 target{4, -2, 1};
    for (int i = 0; i < 300; ++i) {
        pos = pf::SmoothDamp(pos, target, velocity, 0.25f, 1.0f / 45.0f);
        // The path runs from the origin straight along target, so this dot product grows with
        // progress and reaches 16 + 4 + 1 = 21 on arrival.
        ASSERT_LE(pf::Dot(pos, target), pf::Dot(target, target) + 1e-4f); // never past the target
    }
    EXPECT_TRUE(VecNear(pos, target, 1e-3f));
    Vector3 still = pf::SmoothDamp(pos, target, velocity, 0.25f, 0.0f);
    EXPECT_EQ(still, pos);
}

TEST(Vector3, OperatorsAndConversions) {
    Vector3 a{1, 2, 3}, b{4, 5, 6};
    EXPECT_EQ(a + b, (Vector3{5, 7, 9}));
    EXPECT_EQ(b - a, (Vector3{3, 3, 3}));
    EXPECT_EQ(a * b, (Vector3{4, 10, 18}));
    EXPECT_EQ(b / 2.0f, (Vector3{2, 2.5f, 3}));
    EXPECT_EQ(-a, (Vector3{-1, -2, -3}));
    EXPECT_EQ(a[2], 3.0f);
    EXPECT_NE(a, b);
    // Going down a dimension drops the last component, 3 here and 7 below; going up fills z with
    // 0.
    EXPECT_EQ(static_cast<Vector2>(a), (Vector2{1, 2}));
    EXPECT_EQ(Vector3(Vector2{1, 2}), (Vector3{1, 2, 0}));
    EXPECT_EQ(static_cast<Vector3>(pf::Vector4(a, 7)), a);
}

} // namespace
