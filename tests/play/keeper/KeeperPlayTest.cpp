// The keeper in a stage played through the real frame loop and physics: the
// screen flow shows it at the row's level, a kick makes it dive by the aim
// marker, and the physics decides whether the dive saves the shot.
#include "play/road/RoadWorld.h"

#include "platform/math/MathUtil.h"
#include "play/GoalKeeperBands.h"
#include "play/GoalKepperGenelicAI_Com.h"
#include "scene/pitch/PitchDimensions.h"

#include <gtest/gtest.h>

using namespace road_test;
using namespace mission_test;

namespace {

// A stage with the ball straight in front at 20 m, a keeper shown at the row's
// level and nothing else in the way.
std::string Stage(int keeperVisible) {
    Cells c{{"BallMinX", "0"},          {"BallMaxX", "0"},
            {"BallMinZ", "20"},         {"BallMaxZ", "20"},
            {"ModeTargetPersent", "0"}, {"ModeBonusPersent", "0"},
            {"PostNWallSide", "none"},  {"GoalCount", "50"},
            {"ShootCount", "50"},       {"GoalKeeperVisible", std::to_string(keeperVisible)}};
    return Csv({ValidRow(0, c), ValidRow(1, c)});
}

const pf::Vector2 kStraight{0.f, 1100.f};
const pf::Vector2 kStraightHigh{0.f, 1300.f};
const pf::Vector2 kFarTopRight{360.f, 1480.f}; // crosses the line at about (3.4, 2.2)

GoalKepperGenelicAI_Com& Keeper(RoadWorld& w) {
    return *w.match.keeper;
}

std::optional<Finish> NextKick(RoadWorld& w, pf::Vector2 swipe) {
    // A kick may be slowed down, which stretches the turn delay.
    if (!w.RunUntil([&] { return !w.shoot().IsShoot(); }, 20.f)) return std::nullopt;
    w.Run(0.2f);
    return w.Kick(swipe, 12, 20.f);
}

TEST(KeeperPlay, AShotStraightAtTheKeeperIsSavedAndGoesInWithoutOne) {
    for (int visible : {1, 0}) {
        RoadWorld w(Stage(visible));
        w.StartStage(0);
        GoalKepperGenelicAI_Com& k = Keeper(w);
        EXPECT_EQ(k.Object().ActiveInHierarchy(), visible > 0);
        for (pf::Vector2 swipe : {kStraight, kStraightHigh}) {
            const std::optional<Finish> f = NextKick(w, swipe);
            ASSERT_TRUE(f);
            EXPECT_EQ(f->goal, visible == 0) << "keeper " << visible << " swipe " << swipe.y;
            if (visible) {
                EXPECT_FALSE(k._isTouchedTheBall);
                EXPECT_EQ(k.curr_widthtype, static_cast<int>(E_GoalDetermineWidthType::Center));
            }
        }
    }
}

TEST(KeeperPlay, TheFarTopCornerBeatsALowLevelKeeperButNotAStrongOne) {
    struct Case {
        int visible;
        bool goal;
    };
    for (const Case c : {Case{1, true}, Case{12, false}}) {
        RoadWorld w(Stage(c.visible));
        w.StartStage(0);
        const std::optional<Finish> f = NextKick(w, kFarTopRight);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->goal, c.goal) << "level " << c.visible - 1;
        // Both keepers read the same far high band and dive the same way.
        EXPECT_EQ(Keeper(w).curr_HeightType, static_cast<int>(E_GoalDetermineHeightType::High));
        EXPECT_EQ(Keeper(w).curr_widthtype, static_cast<int>(E_GoalDetermineWidthType::Right_Dist3));
        EXPECT_EQ(Keeper(w).m_Animator->CurrentState(), "L_9");
    }
}

TEST(KeeperPlay, TheRowsLevelSetsTheEffectTheReachAndTheDiveSpeed) {
    struct Case {
        int visible;
        int effect; // shown level effect, -1 for none
        float radius, speed;
    };
    const float lo = pitch::keeper::kReachRadius;
    for (const Case c : {Case{1, -1, lo, 1.f}, Case{3, 1, pf::Lerp(lo, 2.f, 2.f / 15.f), 1.2f},
                         Case{6, 4, pf::Lerp(lo, 2.f, 5.f / 15.f), 1.5f},
                         Case{7, 0, pf::Lerp(lo, 2.f, 6.f / 15.f), 1.5f}, Case{17, 0, 2.f, 1.5f}}) {
        RoadWorld w(Stage(c.visible));
        w.StartStage(0);
        GoalKepperGenelicAI_Com& k = Keeper(w);
        EXPECT_EQ(k.m_CurrentLV, c.visible - 1);
        EXPECT_EQ(w.keepers->CurrentGoalKeeperInGameData().CurrentLV, c.visible - 1);
        ASSERT_EQ(k.effect.size(), 5u);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(k.effect[static_cast<std::size_t>(i)]->ActiveSelf(), i == c.effect)
                << c.visible << " " << i;
        EXPECT_FLOAT_EQ(w.match.pitch.keeper.reach->Radius(), c.radius) << c.visible;
        ASSERT_TRUE(NextKick(w, kFarTopRight));
        EXPECT_FLOAT_EQ(k.m_Animator->Speed(), c.speed) << c.visible; // a high dive plays at the level speed
    }
}

TEST(KeeperPlay, EveryTurnTheKeeperStandsAgainFacingTheBall) {
    RoadWorld w(Stage(1));
    w.StartStage(0);
    ASSERT_TRUE(NextKick(w, kFarTopRight));
    GoalKepperGenelicAI_Com& k = Keeper(w);
    EXPECT_NE(k.m_Animator->CurrentState(), "stand");
    ASSERT_TRUE(w.RunUntil([&] { return !w.shoot().IsShoot(); }, 20.f));
    EXPECT_EQ(k.m_Animator->CurrentState(), "stand");
    EXPECT_TRUE(k._isTouchedTheBall);
    const pf::Vector3 reach = w.match.pitch.keeper.reach->WorldShape().center;
    EXPECT_NEAR(reach.x, 0.f, 1e-3f);
    EXPECT_NEAR(reach.z, pitch::keeper::kStance.z, 1e-3f);
    EXPECT_NEAR(k.GetTransform().EulerAngles().y, 180.f, 1e-3f);
}

} // namespace
