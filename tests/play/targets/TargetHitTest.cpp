// Ring and icon hit tests by distance and tile scale, and the drift step.
#include "play/targets/TargetDrift.h"
#include "play/targets/TargetHits.h"

#include <gtest/gtest.h>

namespace {

using targets::IconHitAt;
using targets::RingHitAt;

struct HitCase {
    float distance, tile;
    eTarget ring, icon;
};

TEST(TargetHitTest, RingsAndIconByDistanceAndScale) {
    const HitCase cases[] = {
        {0.f, 1.f, eTarget::Yellow, eTarget::Yellow},
        {0.3551f, 1.f, eTarget::Yellow, eTarget::Yellow},
        {0.3552f, 1.f, eTarget::Red, eTarget::Yellow}, // on the centre radius: the next ring out
        {0.485f, 1.f, eTarget::Red, eTarget::Yellow},
        {0.486f, 1.f, eTarget::Red, eTarget::None}, // on the icon radius: a miss
        {0.7082f, 1.f, eTarget::Blue, eTarget::None},
        {1.f, 1.f, eTarget::Blue, eTarget::None}, // the icon's outer picture is a miss
        {1.133f, 1.f, eTarget::None, eTarget::None},
        {0.17f, 2.f, eTarget::Yellow, eTarget::Yellow}, // centre radius 0.1776 at scale 2
        {0.1776f, 2.f, eTarget::Red, eTarget::Yellow},
        {0.243f, 2.f, eTarget::Red, eTarget::None},     // icon radius 0.243 at scale 2
        {0.7f, 0.5f, eTarget::Yellow, eTarget::Yellow}, // centre radius 0.7104 at scale 0.5
        {0.7104f, 0.5f, eTarget::Red, eTarget::Yellow}, // icon radius 0.972 at scale 0.5
        {0.972f, 0.5f, eTarget::Red, eTarget::None},
        {2.2f, 0.5f, eTarget::Blue, eTarget::None},
        {2.266f, 0.5f, eTarget::None, eTarget::None},
    };
    for (const HitCase& c : cases) {
        EXPECT_EQ(RingHitAt(c.distance, c.tile), c.ring) << c.distance << " at " << c.tile;
        EXPECT_EQ(IconHitAt(c.distance, c.tile), c.icon) << c.distance << " at " << c.tile;
    }
}

TEST(TargetDriftTest, GlidesToAndFroWithoutRestingOnAnEnd) {
    const pf::Vector2 a{0.5f, 0.5f}, b{-2.52f, -0.5f};
    const pf::Vector2 lo{0.5f, 0.5f}, hi{-2.52f, -0.5f};
    targets::DriftState s;
    const float inc = 0.25f;
    std::vector<float> xs;
    for (int i = 0; i < 10; ++i) {
        targets::StepDrift(s, a, b, inc, lo, hi);
        xs.push_back(s.lerpX);
    }
    // 0, .25, .5, .75, 1 then the way back starts at once: 1, .75, ...
    const float expected[] = {0.f, 0.25f, 0.5f, 0.75f, 1.f, 1.f, 0.75f, 0.5f, 0.25f, 0.f};
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(xs[static_cast<std::size_t>(i)], expected[i], 1e-5f) << i;
    EXPECT_EQ(s.dirAB, 0);
}

TEST(TargetDriftTest, OneCrossingTakesOneOverTheSpeedFrames) {
    targets::DriftState s;
    const float inc = 10 * 0.0005f; // ModeTargetSpeed 10
    int frames = 0;
    while (s.dirAB == 0 && frames < 10000) {
        targets::StepDrift(s, {0.f, 0.f}, {1.f, 1.f}, inc, {0.f, 0.f}, {1.f, 1.f});
        ++frames;
    }
    EXPECT_NEAR(frames, 200, 1);
}

TEST(TargetDriftTest, NoSpeedStaysOnTheFirstEndAndAnOtherDirectionHolds) {
    targets::DriftState s;
    for (int i = 0; i < 5; ++i)
        targets::StepDrift(s, {0.3f, 0.4f}, {0.f, 0.f}, 0.f, {0.5f, 0.5f}, {-2.52f, -0.5f});
    EXPECT_FLOAT_EQ(s.curOff.x, 0.3f);
    EXPECT_FLOAT_EQ(s.curOff.y, 0.4f);

    targets::DriftState held;
    held.dirAB = 2;
    held.curOff = {0.1f, 0.2f};
    targets::StepDrift(held, {0.5f, 0.5f}, {-1.f, 0.f}, 0.1f, {0.5f, 0.5f}, {-2.52f, -0.5f});
    EXPECT_FLOAT_EQ(held.curOff.x, 0.1f);
    EXPECT_FLOAT_EQ(held.lerpAB, 0.f);
}

} // namespace
