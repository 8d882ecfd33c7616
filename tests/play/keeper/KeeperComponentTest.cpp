// The keeper component's timing in the main scene's match, with the ball and
// the aim marker placed by hand: when the dive and the fire-shot reaction
// fire, once per kick, and what a touch of the ball reports.
#include "play/road/RoadWorld.h"

#include "platform/physics/Collision.h"
#include "play/GoalKepperGenelicAI_Com.h"

#include <gtest/gtest.h>

using namespace road_test;
using namespace mission_test;

namespace {

// The minimum and maximum of the ball's x and z are equal, which leaves no range for its start.
// Both rows are built from the same cells.
std::string Stage() {
    Cells c{{"BallMinX", "0"},         {"BallMaxX", "0"},          {"BallMinZ", "20"},
            {"BallMaxZ", "20"},        {"ModeTargetPersent", "0"}, {"ModeBonusPersent", "0"},
            {"PostNWallSide", "none"}, {"GoalCount", "50"},        {"GoalKeeperVisible", "3"}};
    return Csv({ValidRow(0, c), ValidRow(1, c)});
}

// A running stage with the keeper, the ball and the marker within reach. The references point into
// `w`, so it has to stay the first member.
struct Fixture {
    RoadWorld w{Stage()};
    GoalKepperGenelicAI_Com& k = *w.match.keeper;
    pf::Transform& ball = w.match.pitch.ball->GetTransform();
    pf::Transform& marker = *w.match.pitch.aimMarker;

    Fixture() {
        w.StartStage(0);
        w.match.pitch.ballBody->SetEnabled(false); // the test moves the ball itself
    }
    // Moves the ball and runs one frame, so the keeper has judged the new depth by the time this
    // returns. The tests approach the keeper with rising z.
    void BallAt(float z) {
        ball.SetPosition({0.f, 1.f, z});
        w.engine.Frame(kFrame);
    }
};

TEST(KeeperComponent, TheDiveFiresOnceWhenTheBallIsFourMetresShortOfTheReactionDepth) {
    Fixture f;
    f.marker.SetPosition({-2.f, 1.5f, 0.f}); // left, middle: "R_11"
    // The kick arms the keeper; the marker is placed first so that the dive reads it.
    f.k.eventShoot();
    f.BallAt(-16.05f);
    // The flag is true while the dive is still to come and turns false when it fires. The two
    // depths lie 5 cm on either side of z = -16.
    EXPECT_TRUE(f.k.m_ISMoveEvent);
    EXPECT_EQ(f.k.m_Animator->CurrentState(), "stand");
    f.BallAt(-15.95f);
    EXPECT_FALSE(f.k.m_ISMoveEvent);
    EXPECT_EQ(f.k.curr_HeightType, static_cast<int>(E_GoalDetermineHeightType::Middle));
    EXPECT_EQ(f.k.curr_widthtype, static_cast<int>(E_GoalDetermineWidthType::Left_Dist2));
    EXPECT_FLOAT_EQ(f.k.m_GoalDeterminePos.x, -2.f);
    // The dive has only set its trigger so far; the animator needs one more frame to enter the
    // state.
    f.w.engine.Frame(kFrame);
    EXPECT_EQ(f.k.m_Animator->CurrentState(), "R_11");
    EXPECT_FLOAT_EQ(f.k.m_Animator->Speed(), 1.2f); // level 2

    // No second dive in the same kick, even with a new marker.
    f.marker.SetPosition({2.f, 0.2f, 0.f});
    // This marker would give a low dive to the right, "L_26". Its trigger is checked as well as
    // the state, since a trigger left waiting could start the dive later.
    f.BallAt(-10.f);
    f.w.engine.Frame(kFrame);
    EXPECT_EQ(f.k.m_Animator->CurrentState(), "R_11");
    EXPECT_FALSE(f.k.m_Animator->IsTriggerSet("L_26"));
}

TEST(KeeperComponent, TheFireShotReactionComesWithinFiveMetresOfTheKeeperOnlyUnderTheSkill) {
    // Each round gets a fresh fixture, because a kick uses up both the dive and the reaction.
    for (bool fire : {true, false}) {
        Fixture f;
        f.w.panel->m_IsFireShoot = fire;
        f.marker.SetPosition({0.1f, 1.5f, 0.f});
        f.k.eventShoot();
        f.BallAt(-15.f); // the dive: "Center_Middle"
        const float keeperZ = f.k.GetTransform().Position().z;
        // Depths are taken from the keeper's own z, 5 cm outside and then 5 cm inside the five
        // metres.
        f.BallAt(keeperZ - 5.05f);
        EXPECT_TRUE(f.k.m_ISAfterMoveEvent);
        f.BallAt(keeperZ - 4.95f);
        // The flag is used up at this distance with or without the skill; only the animation below
        // differs.
        EXPECT_FALSE(f.k.m_ISAfterMoveEvent);
        f.w.engine.Frame(kFrame);
        EXPECT_EQ(f.k.m_Animator->CurrentState(), fire ? "N_1" : "Center_Middle") << fire;
        if (fire) {
            // The centre reaction runs at 1.3 times the level speed, here 1.56.
            EXPECT_FLOAT_EQ(f.k.m_Animator->Speed(), 1.2f * 1.3f);
        }
    }
}

TEST(KeeperComponent, NothingReactsWithoutAKickAndTheShotEndStopsTheReactions) {
    Fixture f;
    // This depth is well past z = -16, where a dive would fire, so only the lack of a kick holds
    // the keeper still.
    f.BallAt(-5.f);
    EXPECT_TRUE(f.k._isShootEnd);
    EXPECT_EQ(f.k.m_Animator->CurrentState(), "stand");
    f.k.eventShoot();
    EXPECT_FALSE(f.k._isShootEnd);
    f.k.finishShoot(false, Area::None);
    f.BallAt(-4.f);
    // Ending the shot does not clear the armed flag, so the dive depends on _isShootEnd as well;
    // the flag alone does not mean a ball is in flight.
    EXPECT_TRUE(f.k.m_ISMoveEvent); // armed but no longer in flight
    EXPECT_EQ(f.k.m_Animator->CurrentState(), "stand");
}

TEST(KeeperComponent, ABallTouchIsReportedDuringAKickAndAlwaysClearsTheFlag) {
    Fixture f;
    int raised = 0;
    // The event is a static member of the class and not of this one keeper, so the handler is
    // added through the class name.
    GoalKepperGenelicAI_Com::EventBallHitGK += pf::Delegate<void()>::Lambda(f.w.match.hub, [&] { ++raised; });
    pf::Collision touch;
    touch.object = f.w.match.pitch.ball.Get();
    f.k.OnCollisionBegin(touch);
    // The flag reads the other way round from its name: a touch sets it to false and the reset
    // sets it to true. It changes even without a kick, while the event needs one.
    EXPECT_FALSE(f.k._isTouchedTheBall);
    EXPECT_EQ(raised, 0);
    f.k.eventShoot();
    f.k.OnCollisionBegin(touch);
    EXPECT_EQ(raised, 1);
    pf::Collision other;
    // The ground touches the keeper during the same kick, and only the ball may raise the event.
    other.object = f.w.match.pitch.ground.Get();
    f.k.OnCollisionBegin(other);
    EXPECT_EQ(raised, 1);
    f.k.ResetPosNRotNAnimationGoalKepperAni();
    EXPECT_TRUE(f.k._isTouchedTheBall);
}

TEST(KeeperComponent, TheShadowFollowsTheBodyOnTheGrassAndHidesWithTheKeeper) {
    Fixture f;
    pf::SceneObject& shadow = f.w.match.pitch.keeper.shadow->Object();
    f.marker.SetPosition({3.f, 2.5f, 0.f}); // far right, high: "L_9"
    f.k.eventShoot();
    f.BallAt(-15.f);
    // The dive's motion needs time to carry the body sideways before the positions are compared.
    f.w.Run(0.6f);
    const pf::Vector3 target = f.w.match.pitch.keeper.shadowTarget->Position();
    const pf::Vector3 at = shadow.GetTransform().Position();
    EXPECT_GT(target.x, 1.5f); // the dive carried the body to world +x
    EXPECT_FLOAT_EQ(at.x, target.x);
    EXPECT_FLOAT_EQ(at.z, target.z);
    // Only x and z follow the body; the height stays fixed just above the grass, however high the
    // dive goes.
    EXPECT_FLOAT_EQ(at.y, 0.015f);
    EXPECT_TRUE(shadow.ActiveSelf());
    // Hiding the keeper switches off the shadow's own flag at once, with no frame in between.
    f.k.Object().SetActive(false);
    EXPECT_FALSE(shadow.ActiveSelf());
}

} // namespace
