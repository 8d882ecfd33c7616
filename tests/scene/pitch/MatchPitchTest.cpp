/*
 * Builds the match pitch on a fresh engine and checks its shape by using it: rays are cast at the
 * ground, frame and net, points are tested against the goal areas, and the ball is shot at a post
 * and into the net. Each test owns a PitchWorld, places the ball or camera, steps the engine where
 * motion matters, and compares the outcome with the pitch's markers and dimensions. In these
 * coordinates the goal line lies at z = 0, the field at negative z and the net at positive z.
 */
#include "scene/pitch/MatchPitch.h"
#include "scene/pitch/PitchDimensions.h"

#include "platform/core/Engine.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Display.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using pf::Vector3;

constexpr float kStep = 0.008f;

// The order of members matters: the pitch is built inside the engine, so the engine must be
// constructed first and destroyed last.
struct PitchWorld {
    pf::Engine engine;
    pitch::MatchPitch pitch;
    pf::PhysicsWorld& physics;

    PitchWorld() : pitch(pitch::BuildMatchPitch(engine)), physics(engine.Module<pf::PhysicsWorld>()) {
        // The fixed step equals the frame time passed in Steps, so a frame advances physics by one
        // step and a test can count in steps.
        engine.Clock().SetFixedDeltaTime(kStep);
    }
    void Steps(int n) { engine.RunFrames(n, kStep); }
};

// Counts the ball's hits as a post's component would hear them.
class HitCounter : public pf::Component {
public:
    // Runs on the object that carries the counter, with c.object as the other party. Contacts with
    // anything but the ball are ignored.
    void OnCollisionBegin(const pf::Collision& c) override {
        if (!c.object->CompareTag("Ball")) return;
        ++hits;
        // Overwritten by a later hit that has contacts, so it belongs to the first hit as long as
        // hits is 1, which the post test checks before using it. A hit without contact points
        // still counts.
        if (!c.contacts.empty()) firstPoint = c.contacts.front().point;
    }
    int hits = 0;
    Vector3 firstPoint;
};

struct RayCase {
    int width, height;
    float fov;
    Vector3 ballSpot; // the camera stands 5 m behind it, looking at the goal
    Vector3 spot;
};

class TouchRays : public ::testing::TestWithParam<RayCase> {};

// A round trip: a spot on the grass is projected to the screen, and the ray back through that
// pixel position must land on the same spot. It fails if the two camera conversions disagree on
// screen size, field of view or pose.
TEST_P(TouchRays, RayThroughTheScreenPointOfASpotHitsTheGroundThere) {
    PitchWorld w;
    const RayCase& rc = GetParam();
    w.engine.Module<pf::Display>().SetSize(rc.width, rc.height);
    pf::Camera& camera = *w.pitch.playCamera;
    camera.SetFieldOfView(rc.fov);
    // Placed as the camera manager places it for a turn.
    const Vector3 toGoal = pf::Normalized(Vector3(-rc.ballSpot.x, 0.f, -rc.ballSpot.z));
    // The angle from +z towards +x, hence x before z. For a ball at (-10, -20) the direction is
    // about (0.447, 0.894) and the bearing 26.6 degrees, which puts the camera at about (-12.2,
    // -24.5), in line with ball and goal.
    const float bearing = std::atan2(toGoal.x, toGoal.z);
    camera.GetTransform().SetPosition(
        {rc.ballSpot.x - 5.f * std::sin(bearing), 1.7f, rc.ballSpot.z - 5.f * std::cos(bearing)});
    // Euler angles are in degrees while atan2 gives radians, so the bearing is converted here but
    // not in the sines and cosines above.
    camera.GetTransform().SetEulerAngles({6.f, bearing * pf::kRad2Deg, 0.f});
    // The ball takes its place as in a turn, so a new case needs a spot that the ball does not
    // hide from the camera.
    w.pitch.ball->GetTransform().SetPosition(rc.ballSpot);

    const Vector3 screen = camera.WorldToScreenPoint(rc.spot);
    // A point behind the camera can also project to plausible screen coordinates; a positive depth
    // rules that out.
    ASSERT_GT(screen.z, 0.f);
    ASSERT_TRUE(pf::Rect(0.f, 0.f, float(rc.width), float(rc.height)).Contains({screen.x, screen.y}))
        << "the spot is on screen";
    const auto hit = w.physics.Raycast(camera.ScreenPointToRay({screen.x, screen.y}), 100.f);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->collider->Object().CompareTag("ground"));
    EXPECT_LT(pf::Distance(hit->point, rc.spot), 0.001f);
}

// Both orientations are covered, with the ball central and off to either side. The last case is
// the most sensitive: the camera is 1.7 m high and 27 m from the spot, so the ray meets the grass
// at a shallow angle and a small error in it moves the hit far.
INSTANTIATE_TEST_SUITE_P(
    PortraitAndLandscape, TouchRays,
    ::testing::Values(RayCase{1080, 1920, 40.f, {0.f, 0.16f, -22.f}, {0.f, 0.f, -15.f}},
                      RayCase{1080, 1920, 40.f, {0.f, 0.16f, -22.f}, {-1.2f, 0.f, -19.5f}},
                      RayCase{1080, 1920, 40.f, {-10.f, 0.16f, -20.f}, {-6.f, 0.f, -12.f}},
                      RayCase{1920, 1080, 30.f, {0.f, 0.16f, -22.f}, {2.5f, 0.f, -14.f}},
                      RayCase{1920, 1080, 30.f, {12.f, 0.16f, -18.f}, {9.f, 0.f, -13.f}},
                      RayCase{1920, 1080, 30.f, {0.f, 0.16f, -25.f}, {-1.f, 0.f, -3.f}}));

// Tags are compared as text, so lower-case "ground" and the spelling "Pence" have to stay exactly
// as they are.
TEST(MatchPitch, ObjectsCarryTheTagsTheGameReads) {
    PitchWorld w;
    EXPECT_TRUE(w.pitch.ball->CompareTag("Ball"));
    EXPECT_TRUE(w.pitch.ground->CompareTag("ground"));
    ASSERT_EQ(w.pitch.nets.size(), 4u);
    for (const auto& n : w.pitch.nets)
        EXPECT_TRUE(n->CompareTag("Net")) << n->Name();
    ASSERT_EQ(w.pitch.fences.size(), 3u);
    for (const auto& f : w.pitch.fences)
        EXPECT_TRUE(f->CompareTag("Pence")) << f->Name();
    ASSERT_EQ(static_cast<int>(w.pitch.wallMen.size()), pitch::wall::kPoolSize);
    for (const auto& m : w.pitch.wallMen) {
        EXPECT_TRUE(m.body->Object().CompareTag("Wall"));
        EXPECT_TRUE(m.head->Object().CompareTag("Wall"));
        EXPECT_FALSE(m.root->ActiveSelf()) << "the pool starts switched off";
        EXPECT_EQ(m.bodyRenderer->SharedMaterials().size(), 3u);
    }
    EXPECT_TRUE(w.pitch.keeper.body->CompareTag("Player"));
    EXPECT_EQ(w.pitch.keeper.bodyColliders.size(), 3u);
    EXPECT_EQ(pf::Camera::FindMain(w.engine), w.pitch.playCamera.Get());
}

TEST(MatchPitch, GoalBoxMarkersMatchTheFrame) {
    PitchWorld w;
    const auto& box = w.pitch.goalBox;
    // From the middle of the goal mouth, sideways to each post and up to the bar.
    auto hitX = [&](float dir) {
        // The ray stops at the surface it meets first, so the side markers are held to the inner
        // faces of the posts, not their centres. Those faces are 7.32 m apart.
        return w.physics.Raycast(pf::Ray({0.f, 1.f, 0.f}, {dir, 0.f, 0.f}), 10.f)->point.x;
    };
    EXPECT_NEAR(hitX(-1.f), box.left->Position().x, 1e-4f);
    EXPECT_NEAR(hitX(1.f), box.right->Position().x, 1e-4f);
    const auto bar = w.physics.Raycast(pf::Ray({0.f, 1.f, 0.f}, {0.f, 1.f, 0.f}), 10.f);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->collider->Name(), "Crossbar");
    EXPECT_NEAR(bar->point.y, box.up->Position().y, 1e-4f);
    EXPECT_FLOAT_EQ(box.up->Position().y, 2.44f);
    EXPECT_FLOAT_EQ(box.right->Position().x - box.left->Position().x, 7.32f);
    const auto net = w.physics.Raycast(pf::Ray({0.f, 1.f, 0.5f}, {0.f, 0.f, 1.f}), 10.f);
    ASSERT_TRUE(net);
    EXPECT_TRUE(net->collider->Object().CompareTag("Net"));
    EXPECT_GT(box.back->Position().z, box.down->Position().z);
    // The ray meets the front face of the net, so the marker it is compared with lies half a
    // thickness deeper, in the middle of the net.
    EXPECT_NEAR(net->point.z, box.back->Position().z - pitch::net::kThickness * 0.5f, 1e-4f);
    // The aim marker's plane is the goal line.
    EXPECT_NEAR(pf::Dot(w.pitch.goalPlane->Up(), Vector3::Forward()), 1.f, 1e-6f);
}

TEST(MatchPitch, GoalAreasSplitTheGoalFaceWithoutOverlap) {
    PitchWorld w;
    using pitch::GoalArea;
    // Gives the index of the area that holds a point slightly behind the goal line, or -1 for
    // none, and fails the test if two areas claim it. A point at (3.3, 2.2) must therefore be in
    // the right corner and not in the top or right area as well.
    auto areaAt = [&](float x, float y) {
        int found = -1, count = 0;
        for (int i = 0; i < pitch::kAreaCount; ++i)
            if (w.pitch.areaVolumes[static_cast<std::size_t>(i)]->WorldBounds().Contains({x, y, 0.6f})) {
                found = i;
                ++count;
            }
        EXPECT_LE(count, 1) << x << "," << y;
        return found;
    };
    EXPECT_EQ(areaAt(0.f, 1.f), -1) << "the middle is no area";
    EXPECT_EQ(areaAt(0.f, 2.2f), int(GoalArea::Top));
    EXPECT_EQ(areaAt(-3.3f, 0.5f), int(GoalArea::Left));
    EXPECT_EQ(areaAt(3.3f, 1.f), int(GoalArea::Right));
    EXPECT_EQ(areaAt(-3.3f, 2.2f), int(GoalArea::CornerLeft));
    EXPECT_EQ(areaAt(3.3f, 2.2f), int(GoalArea::CornerRight));
    // The results are dropped on purpose: the overlap check inside areaAt is what this sweep of
    // the goal face runs.
    for (float x = -3.6f; x <= 3.6f; x += 0.3f)
        for (float y = 0.15f; y <= 2.35f; y += 0.2f)
            areaAt(x, y);
    for (const auto& v : w.pitch.areaVolumes)
        EXPECT_FALSE(v->IsVisible());
    for (const auto& h : w.pitch.areaHighlights) {
        EXPECT_FALSE(h->IsVisible());
        EXPECT_TRUE(h->SharedMaterial()->HasColor("_TintColor"));
    }
}

TEST(MatchPitch, BallRestsOnTheGrassAndFixedPiecesNeverTouch) {
    PitchWorld w;
    // Two seconds, for the ball to settle. Its centre should then be one radius above the grass at
    // y = 0.
    w.Steps(250);
    EXPECT_NEAR(w.pitch.ball->GetTransform().Position().y, pitch::ball::kRadius, 2e-3f);
    EXPECT_NEAR(w.pitch.ballCollider->WorldShape().radius, pitch::ball::kRadius, 1e-6f);
    // Fixed pieces that meet, such as posts standing on the ground, must not be reported as
    // touching pairs, or the count would exceed one.
    EXPECT_EQ(w.physics.TouchingPairs(), 1u) << "only the ball and the grass";
}

class PostShot : public ::testing::TestWithParam<bool> {};

TEST_P(PostShot, BallAtThirtyMetresASecondHitsThePostOnce) {
    PitchWorld w;
    const bool left = GetParam();
    auto& post = left ? *w.pitch.poleLeft : *w.pitch.poleRight;
    auto& counter = post.Add<HitCounter>();
    const float postX = left ? -pitch::goal::kPostX : pitch::goal::kPostX;
    w.pitch.ball->GetTransform().SetPosition({postX, 1.f, -8.f});
    // Without gravity the ball keeps its height and flies straight at the post's axis, so the
    // contact can be judged in the horizontal plane alone.
    w.pitch.ballBody->SetUseGravity(false);
    w.pitch.ballBody->SetVelocity({0.f, 0.f, 30.f});
    float closest = 1e9f;
    // The post is reached after roughly 33 steps; the rest of the 120 leaves time for the rebound
    // and for a wrongly repeated hit to show up.
    for (int i = 0; i < 120; ++i) {
        w.Steps(1);
        const Vector3 p = w.pitch.ball->GetTransform().Position();
        closest = std::fmin(closest, std::hypot(p.x - postX, p.z));
    }
    EXPECT_EQ(counter.hits, 1);
    EXPECT_NEAR(std::hypot(counter.firstPoint.x - postX, counter.firstPoint.z), pitch::goal::kPostRadius,
                0.015f);
    // At 30 m/s the ball covers 0.24 m in a step, enough to sink deep into the post or pass it if
    // contact were tested just at the end of steps. The nearest sampled position may be at most
    // 1.5 cm inside touching distance.
    EXPECT_GT(closest, pitch::goal::kPostRadius + pitch::ball::kRadius - 0.015f);
    EXPECT_LT(w.pitch.ball->GetTransform().Position().z, 0.f) << "bounced back out";
}

INSTANTIATE_TEST_SUITE_P(Posts, PostShot, ::testing::Values(true, false));

TEST(MatchPitch, ShotIntoTheNetIsCaughtInsideTheGoalBox) {
    PitchWorld w;
    auto& counter = w.pitch.nets.front()->Add<HitCounter>(); // the back net
    w.pitch.keeper.root->SetActive(false);                   // a stage without a keeper
    w.pitch.ball->GetTransform().SetPosition({0.5f, 0.16f, -11.f});
    w.pitch.ballBody->SetMaxAngularVelocity(9999.f);
    // At 25 m/s the goal line is 0.44 s away. With ordinary gravity and no drag the ball crosses
    // it at about 1.85 m, under the 2.44 m bar, so the back net is the first thing in its way.
    w.pitch.ballBody->SetVelocity({0.f, 6.f, 25.f});
    Vector3 atHit, before;
    for (int i = 0; i < 150 && counter.hits == 0; ++i) {
        // Read before the step, so when the loop stops at the hit this still holds the incoming
        // velocity, while atHit holds the position after it.
        before = w.pitch.ballBody->Velocity();
        w.Steps(1);
        atHit = w.pitch.ball->GetTransform().Position();
    }
    ASSERT_EQ(counter.hits, 1);
    EXPECT_GT(atHit.z, w.pitch.goalBox.down->Position().z);
    EXPECT_LE(atHit.z, w.pitch.goalBox.back->Position().z);
    EXPECT_GT(atHit.x, w.pitch.goalBox.left->Position().x);
    EXPECT_LT(atHit.x, w.pitch.goalBox.right->Position().x);
    EXPECT_LT(atHit.y, w.pitch.goalBox.up->Position().y);
    const Vector3 after = w.pitch.ballBody->Velocity();
    EXPECT_LT(after.z, 0.f);
    // The rebound is compared along z alone: an incoming 24 m/s must come back at less than 8.4
    // m/s.
    EXPECT_LT(-after.z, 0.35f * before.z) << "the net takes most of the speed";
}

} // namespace
