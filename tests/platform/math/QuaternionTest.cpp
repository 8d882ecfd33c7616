/*
 * Pins down the rotation conventions through known turns of the axis vectors. Angles are in
 * degrees and, in a product, the right factor acts first. Since q and -q are the same rotation,
 * computed results are compared with SameRotation or by the vector they turn, while exact equality
 * is kept for end points and identity results. The tests share no state.
 */
#include "platform/math/Quaternion.h"

#include "MathExpect.h"

#include <gtest/gtest.h>

namespace {

using pf::Quaternion;
using pf::Vector3;

TEST(Quaternion, EulerTurnsAboutZThenXThenY) {
    // With +z forward and +x right, a positive yaw turns forward to the right and a positive pitch
    // tips it down. A pitch of 30 gives y = -sin 30 = -0.5.
    const struct {
        Vector3 euler, in, out;
    } cases[] = {
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
        {{0, -90, 0}, Vector3::Forward(), Vector3::Left()},
        {{0, 180, 0}, Vector3::Forward(), Vector3::Back()},
        // Cases where another order would give another answer:
        {{90, 90, 0}, Vector3::Up(), Vector3::Right()},      // x: up->forward, then y: forward->right
        {{0, 90, 90}, Vector3::Right(), Vector3::Up()},      // z: right->up, y leaves up alone
        {{90, 0, 90}, Vector3::Right(), Vector3::Forward()}, // z: right->up, then x: up->forward
        {{90, 90, 90}, Vector3::Right(), Vector3::Right()},  // right->up->forward->right
        {{30, 0, 0}, Vector3::Forward(), {0, -0.5f, 0.8660254f}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(VecNear(Quaternion::Euler(c.euler) * c.in, c.out)) << "Euler" << c.euler;
    }
    EXPECT_EQ(Quaternion::Euler(0, 0, 0), Quaternion::Identity());
}

TEST(Quaternion, CompositionAppliesTheRightFactorFirst) {
    Quaternion yaw = Quaternion::Euler(0, 90, 0), pitch = Quaternion::Euler(90, 0, 0);
    EXPECT_TRUE(VecNear((yaw * pitch) * Vector3::Up(), Vector3::Right()));
    // Yaw leaves up alone and pitch then tips it forward; the other order ends on the right, so
    // swapped factors would show.
    EXPECT_TRUE(VecNear((pitch * yaw) * Vector3::Up(), Vector3::Forward()));
    EXPECT_TRUE(SameRotation(yaw * pitch, Quaternion::Euler(90, 90, 0)));
    EXPECT_TRUE(SameRotation(pf::Inverse(yaw) * yaw, Quaternion::Identity()));
}

TEST(Quaternion, ToEulerRoundTripsInTheCanonicalRange) {
    // The pitches stay strictly between the two poles, from 271 through 0 to 89. A pitch of 120
    // would not come back unchanged, for it is the same rotation as a pitch of 60 with yaw and
    // roll each shifted by 180.
    const Vector3 angles[] = {{0, 0, 0},    {10, 20, 30},  {45, 135, 270}, {300, 10, 350},
                              {89, 45, 10}, {271, 359, 1}, {0, 359.5f, 0}, {60, 0, 180}};
    for (const Vector3& e : angles) {
        Vector3 back = Quaternion::Euler(e).ToEuler();
        EXPECT_TRUE(VecNear(back, e, 2e-3f)) << e << " came back as " << back;
    }
}

TEST(Quaternion, ToEulerWrapsAndHandlesStraightUpOrDown) {
    // At a pitch of 90 or 270, yaw and roll turn about the same axis, so many angle pairs give one
    // rotation. The test therefore compares rotations, not angles, and checks separately that each
    // angle lies from 0 up to, but not including, 360.
    const Vector3 angles[] = {{-30, -45, -60}, {390, 720, -720}, {90, 30, 20}, {-90, 10, 0},
                              {270, 200, 100}, {180, 0, 0},      {0, 0, 180}};
    for (const Vector3& e : angles) {
        Vector3 back = Quaternion::Euler(e).ToEuler();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f) << e;
            EXPECT_LT(back[i], 360.0f) << e;
        }
        EXPECT_TRUE(SameRotation(Quaternion::Euler(back), Quaternion::Euler(e), 1e-4f))
            << e << " -> " << back;
    }
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUpUp) {
    const Vector3 forwards[] = {{1, 0, 0}, {0, 0, -3}, {1, 1, 1}, {-2, 0.5f, 7}, {0, -1, 0.01f}};
    for (const Vector3& f : forwards) {
        Quaternion q = Quaternion::LookRotation(f);
        EXPECT_TRUE(VecNear(q * Vector3::Forward(), pf::Normalized(f))) << f;
        Vector3 right = q * Vector3::Right();
        EXPECT_NEAR(right.y, 0.0f, 1e-5f) << f;      // no roll
        EXPECT_GT((q * Vector3::Up()).y, 0.0f) << f; // not upside down
    }
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Right()), Quaternion::Euler(0, 90, 0)));
    // An up vector that points right amounts to a roll of -90: up swings over to the right while
    // forward stays.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation({0, 0, 1}, {1, 0, 0}), Quaternion::Euler(0, 0, -90)));
}

TEST(Quaternion, LookRotationDegenerateInputs) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    // Up parallel to forward: still faces the way asked.
    EXPECT_TRUE(VecNear(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up()));
    EXPECT_TRUE(VecNear(Quaternion::LookRotation({0, -2, 0}) * Vector3::Forward(), Vector3::Down()));
}

TEST(Quaternion, FromToRotationIncludingOpposites) {
    // For opposite vectors the cross product is zero and gives no axis, so one at right angles has
    // to be picked. The check looks only at where the vector lands, whichever axis was used.
    const struct {
        Vector3 from, to;
    } cases[] = {{Vector3::Forward(), Vector3::Right()},
                 {{1, 2, 3}, {-3, 0.5f, 2}},
                 {Vector3::Forward(), Vector3::Back()},
                 {Vector3::Right(), Vector3::Left()},
                 {Vector3::Up(), {0, 5, 0}}};
    for (const auto& c : cases) {
        Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(VecNear(q * pf::Normalized(c.from), pf::Normalized(c.to))) << c.from << " -> " << c.to;
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity());
}

TEST(Quaternion, SlerpAndLerpReturnExactEnds) {
    const Quaternion a = Quaternion::Euler(10, 20, 30);
    // The third end is a with its signs flipped, the same rotation, and the fourth is a itself.
    // The angle between the ends is then zero, where the usual slerp formula would divide by a
    // sine of zero.
    const Quaternion ends[] = {Quaternion::Euler(0, 170, 0), Quaternion::Euler(-80, 5, 200),
                               Quaternion(-a.x, -a.y, -a.z, -a.w), a};
    for (const Quaternion& b : ends) {
        EXPECT_EQ(pf::Slerp(a, b, 0.0f), a);
        EXPECT_EQ(pf::Slerp(a, b, 1.0f), b);
        EXPECT_EQ(pf::Slerp(a, b, -0.5f), a);
        EXPECT_EQ(pf::Slerp(a, b, 1.5f), b);
        EXPECT_EQ(pf::Lerp(a, b, 0.0f), a);
        EXPECT_EQ(pf::Lerp(a, b, 1.0f), b);
    }
}

TEST(Quaternion, SlerpTakesTheShortArcAtEvenSpeed) {
    Quaternion a = Quaternion::Identity(), b = Quaternion::Euler(0, 120, 0);
    // Even speed means that t maps straight to degrees: 0.25 * 120 = 30.
    EXPECT_TRUE(SameRotation(pf::Slerp(a, b, 0.25f), Quaternion::Euler(0, 30, 0)));
    EXPECT_TRUE(SameRotation(pf::Slerp(a, b, 0.5f), Quaternion::Euler(0, 60, 0)));
    // b given in the other hemisphere: same rotation, same path.
    Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(SameRotation(pf::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 60, 0)));
    // Without the clamp t carries on past b: 1.5 * 120 = 180.
    EXPECT_TRUE(SameRotation(pf::SlerpUnclamped(a, b, 1.5f), Quaternion::Euler(0, 180, 0)));
    EXPECT_TRUE(SameRotation(pf::Slerp(a, a, 0.3f), a));
}

TEST(Quaternion, AngleAxisAndAngle) {
    Quaternion q = Quaternion::AngleAxis(30, {0, 2, 0});
    EXPECT_TRUE(SameRotation(q, Quaternion::Euler(0, 30, 0)));
    EXPECT_NEAR(pf::Angle(Quaternion::Identity(), q), 30.0f, 1e-3f);
    EXPECT_NEAR(pf::Angle(q, q), 0.0f, 1e-2f);
    EXPECT_NEAR(pf::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0)), 20.0f, 1e-3f);
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::Zero()), Quaternion::Identity());

    float angle = 0;
    Vector3 axis;
    Quaternion::AngleAxis(75, {1, 1, 0}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 75.0f, 1e-3f);
    EXPECT_TRUE(VecNear(axis, pf::Normalized(Vector3{1, 1, 0})));
}

TEST(Quaternion, RotateTowardsStepsAndLandsExactly) {
    Quaternion from = Quaternion::Identity(), to = Quaternion::Euler(0, 90, 0);
    Quaternion q = from;
    int steps = 0;
    // The loop stops early only once q equals to exactly, so a step that merely came close would
    // run on to the limit of 100. The last step covers the remaining 10 degrees and is therefore
    // left out of the 20 degree check.
    while (q != to && steps < 100) {
        Quaternion next = pf::RotateTowards(q, to, 20);
        if (next != to) {
            EXPECT_NEAR(pf::Angle(q, next), 20.0f, 1e-2f);
        }
        q = next;
        ++steps;
    }
    EXPECT_EQ(q, to);
    EXPECT_EQ(steps, 5); // 20+20+20+20+10
}

TEST(Quaternion, NormalizeAndApproximately) {
    // (0, 2, 0, 2) scales to (0, 0.707, 0, 0.707), the sine and cosine of 45, which is half of the
    // 90 degree turn.
    EXPECT_TRUE(SameRotation(pf::Normalize(Quaternion(0, 2, 0, 2)), Quaternion::Euler(0, 90, 0)));
    EXPECT_EQ(pf::Normalize(Quaternion(0, 0, 0, 0)), Quaternion::Identity());
    Quaternion q = Quaternion::Euler(5, 6, 7);
    EXPECT_TRUE(pf::Approximately(q, Quaternion(-q.x, -q.y, -q.z, -q.w)));
    EXPECT_FALSE(pf::Approximately(q, Quaternion::Euler(5, 6, 7.1f)));
}

} // namespace
