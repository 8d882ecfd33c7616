/*
 * Checks shakes, curve paths and the tweens that follow such paths. Shakes are stepped frame by
 * frame so that the offset from the rest pose can be bounded while they run and compared exactly
 * once they end or are killed. Paths are first tested on their own, by length and by parameter,
 * and then through a tween that moves a transform along them. Randomness comes from the engine's
 * seed, which makes whole shake tracks comparable.
 */
#include "platform/tween/CurvePath.h"

#include "TweenFixture.h"

#include <cmath>
#include <vector>

namespace {

// Runs a one-second shake in an engine of its own and returns the position after each of its 60
// frames. Only the seed and the randomness differ between calls, so equal arguments must give
// equal tracks.
std::vector<pf::Vector3> ShakeTrack(std::uint32_t seed, float randomness = 90.f) {
    pf::Engine e(seed);
    auto& tw = e.Module<pf::TweenEngine>();
    auto& cam = e.CreateObject("cam").GetTransform();
    tw.ShakePosition(cam, 1.0f, pf::ShakeSettings{{0.4f, 0.4f, 0.4f}, 10, randomness, true});
    std::vector<pf::Vector3> track;
    for (int i = 0; i < 60; ++i) {
        e.Frame(1.0f / 60.0f);
        track.push_back(cam.LocalPosition());
    }
    return track;
}

TEST_F(TweenTest, ShakeMovesWithinItsStrengthAndEndsExactlyOnTheRestPose) {
    auto& cam = MakeTransform("cam");
    cam.SetLocalPosition({0.25f, 1.5f, -3.0f});
    const pf::Vector3 rest = cam.LocalPosition();
    bool moved = false;
    int completed = 0;
    tweens.ShakePosition(cam, 1.0f, pf::ShakeSettings{{0.3f, 0.3f, 0.0f}, 10, 90.f, true}).OnComplete([&] {
        ++completed;
    });
    // 59 frames stay just inside the one-second shake, so the bounds are checked while it runs.
    // The single frame after the loop finishes it.
    for (int i = 0; i < 59; ++i) {
        engine.Frame(kFrame);
        const pf::Vector3 off = cam.LocalPosition() - rest;
        EXPECT_LE(std::fabs(off.x), 0.3f + 1e-5f);
        EXPECT_LE(std::fabs(off.y), 0.3f + 1e-5f);
        EXPECT_EQ(off.z, 0.0f) << "no strength on z";
        // Remembers whether the offset was ever clearly visible. Without this, a shake that never
        // moved would satisfy the bounds above.
        moved = moved || pf::Magnitude(off) > 0.05f;
    }
    EXPECT_TRUE(moved);
    Frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(cam.LocalPosition(), rest);
}

TEST_F(TweenTest, FadingShakeDiesDown) {
    auto& cam = MakeTransform("cam");
    tweens.ShakePosition(cam, 2.0f, 1.0f, 10, 90.f, true);
    float early = 0, late = 0;
    for (int i = 0; i < 120; ++i) {
        engine.Frame(kFrame);
        const float m = pf::Magnitude(cam.LocalPosition());
        // Compares the largest offset of the first half second with that of the last 20 frames of
        // the two-second shake. Peaks are used because a shake also passes close to rest while it
        // is still strong.
        if (i < 30) early = std::fmax(early, m);
        if (i >= 100) late = std::fmax(late, m);
    }
    EXPECT_GT(early, 0.5f);
    EXPECT_LT(late, 0.25f);
}

TEST_F(TweenTest, KilledShakePutsTheTargetBackAtItsRestPose) {
    auto& cam = MakeTransform("cam");
    cam.SetLocalPosition({0, 2, 0});
    cam.SetLocalEulerAngles({10, 0, 0});
    // Read back from the transform after the Euler angles were set, so the later comparison is
    // with the stored rotation itself.
    const pf::Quaternion restRotation = cam.LocalRotation();
    pf::TweenHandle pos = tweens.ShakePosition(cam, 1.0f, 0.5f);
    pf::TweenHandle rot = tweens.ShakeRotation(cam, 1.0f, 15.0f);
    Frames(7);
    EXPECT_NE(cam.LocalPosition(), (pf::Vector3{0, 2, 0}));
    EXPECT_NE(cam.LocalRotation(), restRotation);
    // Unlike a killed move, a killed shake returns its target to rest, since its current offset is
    // only a random point.
    pos.Kill();
    EXPECT_EQ(cam.LocalPosition(), (pf::Vector3{0, 2, 0}));
    // The position shake is already gone, so this reaches the rotation shake and shows that a kill
    // with completion also ends at rest.
    tweens.Kill(&cam, true);
    EXPECT_EQ(cam.LocalRotation(), restRotation);
}

TEST_F(TweenTest, AShakeKilledBeforeItBeganLeavesTheTargetAlone) {
    auto& cam = MakeTransform("cam");
    pf::TweenHandle h = tweens.ShakePosition(cam, 1.0f, 0.5f).SetDelay(1.0f);
    Frames(5);
    // The shake is still in its delay when the target moves here. Restoring a rest pose on the
    // kill would undo this move.
    cam.SetLocalPosition({3, 3, 3});
    h.Kill();
    EXPECT_EQ(cam.LocalPosition(), (pf::Vector3{3, 3, 3}));
}

TEST(Shake, SameSeedSameShakeOtherSeedOtherShake) {
    EXPECT_EQ(ShakeTrack(11), ShakeTrack(11));
    EXPECT_NE(ShakeTrack(11), ShakeTrack(12));
}

TEST(Shake, ZeroRandomnessSwingsStraightBackAndForth) {
    const auto track = ShakeTrack(3, 0.0f);
    // Every turning point lies on one line through the rest pose.
    const pf::Vector3 axis = pf::Normalized(track[3]);
    for (const auto& p : track)
        EXPECT_NEAR(pf::Magnitude(pf::Cross(p, axis)), 0.0f, 1e-4f);
}

TEST(CurvePath, LinearPathIsMeasuredByLength) {
    const auto path = pf::CurvePath::Through(pf::PathKind::Linear, {{0, 0, 0}, {1, 0, 0}, {1, 3, 0}});
    // The legs are 1 and 3 long, 4 in total. A quarter of the way is therefore the corner, and
    // half way is 2 units along, one unit up the second leg.
    EXPECT_FLOAT_EQ(path.Length(), 4.0f);
    EXPECT_EQ(path.PointAt(0.0f), (pf::Vector3{0, 0, 0}));
    EXPECT_EQ(path.PointAt(1.0f), (pf::Vector3{1, 3, 0}));
    const pf::Vector3 quarter = path.PointAt(0.25f);
    EXPECT_NEAR(quarter.x, 1.0f, 1e-5f);
    EXPECT_NEAR(quarter.y, 0.0f, 1e-5f);
    const pf::Vector3 half = path.PointAt(0.5f);
    EXPECT_NEAR(half.y, 1.0f, 1e-5f);
    EXPECT_EQ(path.DirectionAt(0.75f), (pf::Vector3{0, 1, 0}));
}

TEST(CurvePath, CatmullRomRunsThroughEveryPointWithEndsShapingOnly) {
    const std::vector<pf::Vector3> pts{{0, 0, 0}, {2, 2, 0}, {4, 0, 0}, {6, 2, 0}};
    const auto through = pf::CurvePath::Through(pf::PathKind::CatmullRom, pts);
    EXPECT_EQ(through.PointAt(0.0f), pts.front());
    EXPECT_EQ(through.PointAt(1.0f), pts.back());
    // Four points make three segments that share the parameter range equally, so 1/3 is the second
    // point whatever the segment lengths are. PointAt goes by distance instead.
    EXPECT_EQ(through.PointAtParameter(1.0f / 3.0f), pts[1]);
    EXPECT_GT(through.Length(), 3.0f * std::sqrt(8.0f)) << "a curve is longer than the chords";
    // Given as control points, the first and last only shape the ends.
    const pf::CurvePath control(pf::PathKind::CatmullRom, pts);
    EXPECT_EQ(control.PointAt(0.0f), pts[1]);
    EXPECT_EQ(control.PointAt(1.0f), pts[2]);
    // The curve is smooth through an inner point: no corner.
    const pf::Vector3 before = through.PointAtParameter(1.0f / 3.0f - 1e-3f);
    const pf::Vector3 after = through.PointAtParameter(1.0f / 3.0f + 1e-3f);
    EXPECT_NEAR(pf::Angle(pts[1] - before, after - pts[1]), 0.0f, 1.0f);
}

TEST(CurvePath, DegeneratePathsDoNotBreak) {
    const pf::CurvePath empty;
    EXPECT_EQ(empty.PointAt(0.5f), pf::Vector3::Zero());
    EXPECT_EQ(empty.Length(), 0.0f);
    const auto one = pf::CurvePath::Through(pf::PathKind::CatmullRom, {{1, 2, 3}});
    EXPECT_EQ(one.PointAt(0.5f), (pf::Vector3{1, 2, 3}));
    EXPECT_EQ(one.DirectionAt(0.5f), pf::Vector3::Zero());
    // Two equal points give a path of zero length, where turning a distance into a fraction of the
    // length would divide by zero.
    const auto still = pf::CurvePath::Through(pf::PathKind::CatmullRom, {{1, 1, 1}, {1, 1, 1}});
    EXPECT_EQ(still.PointAt(0.5f), (pf::Vector3{1, 1, 1}));
}

TEST_F(TweenTest, PathTweenFliesFromWhereTheTargetIsThroughThePointsAtEvenSpeed) {
    auto& cam = MakeTransform("cam");
    cam.SetPosition({0, 1.5f, -60});
    const pf::Vector3 target{0, 2, -10};
    const pf::Vector3 mid{0, 6, -35};
    int completed = 0;
    // The target's current position is the first point of the path, so only the middle and the end
    // are passed in.
    tweens.Path(cam, {mid, target}, 6.0f).SetEase(pf::Ease::Linear).OnComplete([&] { ++completed; });
    float closest = 1e9f;
    pf::Vector3 prev = cam.Position();
    float minStep = 1e9f, maxStep = 0;
    for (int i = 0; i < 360; ++i) {
        engine.Frame(kFrame);
        // The path is about 51 units long, or 0.14 per frame over 360 frames. A frame rarely hits
        // the middle point exactly, but the nearest one lies within about half a step, under the
        // 0.1 limit.
        closest = std::fmin(closest, pf::Distance(cam.Position(), mid));
        const float step = pf::Distance(prev, cam.Position());
        prev = cam.Position();
        // The first and last frames are left out, so the speed ratio covers only the steps between
        // them.
        if (i > 0 && i < 359) {
            minStep = std::fmin(minStep, step);
            maxStep = std::fmax(maxStep, step);
        }
    }
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(cam.Position(), target);
    EXPECT_LT(closest, 0.1f) << "passes through the middle point";
    EXPECT_LT(maxStep / minStep, 1.03f) << "even speed along the curve";
}

TEST_F(TweenTest, PathCanFaceAlongTheWayAndBeRelative) {
    auto& t = MakeTransform();
    t.SetLocalPosition({5, 0, 0});
    // Relative points are added to the start, so the route is (5,0,0), (5,0,10), (15,0,10): two
    // legs of 10 units at 10 units per second. After 0.5 s the target is on the first leg facing
    // forward, and after 1.5 s on the second facing right.
    tweens.Path(t, {{0, 0, 10}, {10, 0, 10}}, 2.0f, pf::PathSettings{pf::PathKind::Linear, true, true})
        .SetRelative()
        .SetEase(pf::Ease::Linear);
    Seconds(0.5f);
    EXPECT_NEAR(pf::Angle(t.LocalRotation() * pf::Vector3::Forward(), pf::Vector3::Forward()), 0.0f, 0.1f);
    EXPECT_NEAR(t.LocalPosition().x, 5.0f, 1e-4f);
    Seconds(1.0f);
    EXPECT_NEAR(pf::Angle(t.LocalRotation() * pf::Vector3::Forward(), pf::Vector3::Right()), 0.0f, 0.1f);
    Seconds(1.0f);
    EXPECT_EQ(t.LocalPosition(), (pf::Vector3{15, 0, 10}));
}

} // namespace
