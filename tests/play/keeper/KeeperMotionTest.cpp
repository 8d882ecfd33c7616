// The keeper's authored motions on the pitch: the colliders go where each
// motion says, in time, and the physics alone decides saves and goals.
#include "play/keeper/KeeperRig.h"

#include "platform/math/MathUtil.h"
#include "play/GoalKeeperBands.h"

#include <gtest/gtest.h>

using namespace keeper_test;

namespace {

float ReachRadius(int level) {
    return pf::Lerp(pitch::keeper::kReachRadius, 2.f, GoalKeeperLevelFactor(level));
}

// Seconds of game time until the animator has played `seconds` of the current motion.
void Play(KeeperRig& rig, std::string_view trigger, float seconds) {
    rig.animator->SetTrigger(trigger);
    rig.engine.RunFrames(static_cast<int>(seconds / kFrame) + 1, kFrame);
}

TEST(KeeperMotion, EveryMotionTakesTheReachSphereToItsPoseAndStandResetsIt) {
    for (const GoalKeeperMotion& m : GoalKeeperMotions()) {
        KeeperRig rig;
        rig.animator->SetTrigger(m.name);
        rig.engine.Frame(kFrame); // takes the transition
        rig.animator->Advance(m.reachTime - rig.animator->StateTime());
        EXPECT_EQ(rig.animator->CurrentState(), m.name);
        const pf::Vector3 expected = rig.Keeper().TransformPoint(m.pose.reach);
        EXPECT_LT(pf::Distance(rig.ReachCentre(), expected), 1e-3f) << m.name;
        rig.animator->Play("stand");
        const pf::Vector3 stance = rig.Keeper().TransformPoint({0.f, pitch::keeper::kReachCentreY, 0.f});
        EXPECT_LT(pf::Distance(rig.ReachCentre(), stance), 1e-4f) << m.name;
    }
}

TEST(KeeperMotion, DivesGoToTheSideOfTheMarkerThatChoseThem) {
    // The keeper faces the ball, so a marker right of centre (seen from the kicker)
    // makes it dive to its own left: world +x.
    struct Case {
        float markerX, markerY;
    };
    for (const Case c : {Case{1.f, 0.4f}, Case{2.f, 1.5f}, Case{3.2f, 2.5f}, Case{-1.f, 0.4f},
                         Case{-2.f, 1.5f}, Case{-3.2f, 2.5f}}) {
        KeeperRig rig;
        const std::string_view trigger =
            GoalKeeperDiveTrigger(GoalKeeperHeightBand(c.markerY, 0.3f), GoalKeeperWidthBand(c.markerX));
        Play(rig, trigger, FindGoalKeeperMotion(trigger)->reachTime);
        const pf::Vector3 reach = rig.ReachCentre();
        EXPECT_GT(reach.x * c.markerX, 0.f) << trigger;
        EXPECT_GT(std::fabs(reach.x), std::fabs(c.markerX) * 0.5f) << trigger;
    }
}

TEST(KeeperMotion, AShotStraightAtTheStandingKeeperIsSaved) {
    for (float height : {0.11f, 0.6f, 1.2f, 1.7f}) {
        KeeperRig rig;
        rig.Send({0.f, height, -20.f}, {0.f, height, 0.f}, 0.8f);
        EXPECT_FALSE(rig.RunShot(2.f)) << height;
        EXPECT_LT(rig.Ball().z, -0.5f) << height; // it came back off the keeper
    }
}

TEST(KeeperMotion, ADiveSavesTheShotThatArrivesAfterItGotThereAndNotOneBefore) {
    const GoalKeeperMotion& dive = *FindGoalKeeperMotion("L_8");
    struct Case {
        float flight; // seconds from the dive's start to the goal line
        bool goal;
    };
    for (const Case c : {Case{dive.reachTime + 0.2f, false}, Case{dive.reachTime * 0.4f, true}}) {
        KeeperRig rig;
        const pf::Vector3 target = rig.Keeper().TransformPoint(dive.pose.reach);
        rig.Send(target + pf::Vector3(0.f, 0.f, -18.f * c.flight), target + pf::Vector3(0.f, 0.f, 1.f),
                 c.flight);
        rig.animator->SetTrigger(dive.name);
        EXPECT_EQ(rig.RunShot(2.f), c.goal) << c.flight;
    }
}

TEST(KeeperMotion, TheFarTopCornerIsOutOfALowLevelKeepersReachAndWithinAStrongOnes) {
    const GoalKeeperMotion& dive = *FindGoalKeeperMotion(
        GoalKeeperDiveTrigger(E_GoalDetermineHeightType::High, E_GoalDetermineWidthType::Right_Dist3));
    const pf::Vector3 corner{3.4f, 2.15f, 0.f};
    struct Case {
        int level;
        bool goal;
    };
    for (const Case c : {Case{0, true}, Case{3, true}, Case{10, false}}) {
        KeeperRig rig;
        rig.p.keeper.reach->SetRadius(ReachRadius(c.level));
        rig.Send(corner + pf::Vector3(0.f, 0.f, -16.f), corner + pf::Vector3(0.f, 0.f, 1.f), 0.7f);
        rig.animator->SetTrigger(dive.name);
        EXPECT_EQ(rig.RunShot(2.f), c.goal) << "level " << c.level;
    }
}

} // namespace
