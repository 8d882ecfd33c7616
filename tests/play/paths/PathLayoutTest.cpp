// Laying out a path shape for a ball spot, the gate count and the drawn line;
// the swept gate test.
#include "play/paths/PathLayout.h"
#include "platform/core/Engine.h"
#include "platform/log/EngineLog.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "play/paths/GateSweep.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The shape is scaled only along z, by the ball's distance from the origin over the authored
// depth, and then turned towards the ball. In the third case sqrt(144 + 0.0256 + 576) = 26.83 over
// 20 gives about 1.34; in the fourth 19.5 over 22 gives about 0.89, so a shape can shrink too.
TEST(PathLayoutTest, StretchesTheShapeFromTheBallSpotToTheGoal) {
    struct Case {
        pf::Vector3 ball;
        float divScale;
        float stretch;
    };
    const Case cases[] = {
        {{0.f, 0.f, -25.f}, -20.f, 1.25f}, // authored at 20, ball at 25: 1.25 longer
        {{0.f, 0.f, -20.f}, -20.f, 1.f},
        {{12.f, 0.16f, -24.f}, -20.f, std::sqrt(12.f * 12.f + 0.16f * 0.16f + 24.f * 24.f) / 20.f},
        {{-7.5f, 0.16f, -18.f}, -22.f, std::sqrt(7.5f * 7.5f + 0.16f * 0.16f + 18.f * 18.f) / 22.f},
    };
    for (const Case& c : cases) {
        pf::Engine engine;
        pf::SceneObject& shape = engine.CreateObject("shape");
        pf::SceneObject& start = engine.CreateObject("start", &shape.GetTransform());
        start.GetTransform().SetLocalPosition({0.f, 0.f, c.divScale});
        const goalpath::ShapePose pose = goalpath::StretchToBall(c.ball, c.divScale);
        EXPECT_FLOAT_EQ(pose.localScale.z, c.stretch);
        EXPECT_EQ(pose.localScale.x, 1.f);
        shape.GetTransform().SetLocalScale(pose.localScale);
        shape.GetTransform().SetLocalRotation(pf::Quaternion::Euler(0.f, pose.yawDegrees, 0.f));
        // The authored start now lies on the ball spot, seen from above.
        const pf::Vector3 at = start.GetTransform().Position();
        // The distance includes the ball's height, but the yaw turns the shape only around the
        // vertical. The start therefore lands beyond the spot by length / flat, about 1.00002 in
        // the third case.
        const float flat = std::sqrt(c.ball.x * c.ball.x + c.ball.z * c.ball.z);
        const float length = std::sqrt(flat * flat + c.ball.y * c.ball.y);
        EXPECT_NEAR(at.x, c.ball.x * length / flat, 1e-3f) << c.ball.x;
        EXPECT_NEAR(at.z, c.ball.z * length / flat, 1e-3f) << c.ball.x;
    }
}

// A start depth of zero cannot be divided by: the scale stays 1, the yaw is still finite and one
// warning is logged.
TEST(PathLayoutTest, AStartOnTheGoalLineKeepsTheShapesLength) {
    int warnings = 0;
    pf::EngineLog::SetSink(
        [&](pf::LogLevel level, std::string_view) { warnings += level == pf::LogLevel::Warning; });
    const goalpath::ShapePose pose = goalpath::StretchToBall({3.f, 0.f, -20.f}, 0.f);
    // The sink refers to the local counter, so it must be replaced before the test returns.
    pf::EngineLog::SetSink({});
    EXPECT_EQ(pose.localScale.z, 1.f);
    EXPECT_TRUE(std::isfinite(pose.yawDegrees));
    EXPECT_EQ(warnings, 1);
}

// The smaller number wins, so a shape without gates gives 0 even when one is asked for.
TEST(PathLayoutTest, GatesInPlayAreCutToTheShapesGates) {
    EXPECT_EQ(goalpath::GatesInPlay(2, 4), 2);
    EXPECT_EQ(goalpath::GatesInPlay(3, 3), 3);
    EXPECT_EQ(goalpath::GatesInPlay(5, 3), 3);
    EXPECT_EQ(goalpath::GatesInPlay(1, 0), 0);
}

TEST(PathLayoutTest, TheLineRunsFromTheStartAndStopsShortOfTheEnd) {
    const std::vector<pf::Vector3> control =
        goalpath::ControlPoints({0.f, 0.f, -20.f}, {{1.f, 1.f, -10.f}}, {0.f, 1.f, 0.f});
    // Both ends are doubled because a Catmull-Rom segment needs a neighbour on either side;
    // without them the curve would not reach the start and the end.
    ASSERT_EQ(control.size(), 5u);
    EXPECT_EQ(control[0], control[1]);
    EXPECT_EQ(control[3], control[4]);
    const pf::CurvePath curve(pf::PathKind::CatmullRom, control);
    const std::vector<pf::Vector3> line = goalpath::LinePoints(curve, 20);
    ASSERT_EQ(line.size(), 20u);
    EXPECT_EQ(line.front(), (pf::Vector3{0.f, 0.f, -20.f}));
    // Twenty points in steps of 1/20 put the last one at 19/20 = 0.95 of the curve.
    EXPECT_EQ(line.back(), curve.PointAt(0.95f));
    EXPECT_LT(line.back().z, 0.f);
    // The curve passes through the authoring point.
    float nearest = 1e9f;
    // Samples the curve rather than assume where along it the point lies. A thousand steps over
    // roughly 20 m are about 0.02 m apart, inside the 0.05 m limit.
    for (int i = 0; i <= 1000; ++i)
        nearest = std::min(nearest, pf::Distance(curve.PointAt(i / 1000.f), {1.f, 1.f, -10.f}));
    EXPECT_LT(nearest, 0.05f);
}

TEST(GateSweepTest, SegmentAgainstABox) {
    const pf::Vector3 lo{-1.f, 0.f, -0.05f}, hi{1.f, 2.f, 0.05f};
    struct Case {
        pf::Vector3 a, b;
        bool meets;
    };
    // The faces belong to the box, as the row along x = 1 shows. The resting and parallel rows do
    // not move along z, so there the position alone must decide, without a division by zero.
    const Case cases[] = {
        {{0.f, 1.f, -0.3f}, {0.f, 1.f, 0.3f}, true},    // straight through a thin gate in one step
        {{0.f, 1.f, -0.3f}, {0.f, 1.f, -0.1f}, false},  // short of it
        {{0.f, 1.f, 0.f}, {0.f, 1.f, 0.f}, true},       // resting inside
        {{1.5f, 1.f, -0.3f}, {1.5f, 1.f, 0.3f}, false}, // beside it
        {{2.f, 1.f, -1.f}, {-2.f, 1.f, 1.f}, true},     // diagonally through the middle
        {{2.f, 1.f, -1.f}, {0.f, 1.f, -1.f}, false},    // parallel, in front
        {{1.f, 1.f, -0.3f}, {1.f, 1.f, 0.3f}, true},    // along the edge
    };
    for (const Case& c : cases)
        EXPECT_EQ(goalpath::SegmentMeetsBox(c.a, c.b, lo, hi), c.meets) << c.a.x << " " << c.a.z;
}

TEST(GateSweepTest, ABallGrazingATurnedAndStretchedGateTouchesIt) {
    pf::Engine engine;
    pf::SceneObject& parent = engine.CreateObject("shape");
    parent.GetTransform().SetLocalRotation(pf::Quaternion::Euler(0.f, 30.f, 0.f));
    parent.GetTransform().SetLocalScale({1.f, 1.f, 1.25f});
    pf::SceneObject& gate = engine.CreateObject("gate", &parent.GetTransform());
    gate.GetTransform().SetLocalPosition({0.f, 1.f, -8.f});
    auto& box = gate.Add<pf::BoxCollider>();
    // The parent's stretch turns the depth of 0.1 m into 0.125 m. With the radius the gate reaches
    // 0.0625 + 0.11 = 0.1725 m from its centre, so the last sweep, which ends 0.3 m before it,
    // misses.
    box.SetSize({2.f, 2.f, 0.1f});
    box.SetTrigger(true);
    const pf::Vector3 centre = gate.GetTransform().Position();
    const pf::Vector3 along = parent.GetTransform().Forward();
    const pf::Vector3 side = parent.GetTransform().Right();
    // Straight through the middle, 0.6 m in one step.
    EXPECT_TRUE(goalpath::BallSweepTouches(box, centre - along * 0.3f, centre + along * 0.3f, 0.11f));
    // Passing 0.05 m beside the edge: touched with the ball's radius, not without.
    const pf::Vector3 beside = centre + side * 1.05f;
    EXPECT_TRUE(goalpath::BallSweepTouches(box, beside - along * 0.3f, beside + along * 0.3f, 0.11f));
    EXPECT_FALSE(goalpath::BallSweepTouches(box, beside - along * 0.3f, beside + along * 0.3f, 0.f));
    // Stopping short.
    EXPECT_FALSE(goalpath::BallSweepTouches(box, centre - along * 0.6f, centre - along * 0.3f, 0.11f));
}

} // namespace
