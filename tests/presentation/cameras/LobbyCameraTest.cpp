// The lobby camera's glide between viewpoints, one physics step at a time.
#include "foundation/csList_Ball_Player.h"
#include "foundation/csList_Cam_Taget.h"
#include "platform/core/Engine.h"
#include "platform/math/Quaternion.h"
#include "presentation/csCameraEventMovement.h"
#include "presentation/eCam.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The glide covers 5 x 0.008 = 0.04 of the remaining way in a step, which is where the 0.96 in the
// expected values comes from.
constexpr float kStep = 0.008f;

class LobbyCameraTest : public ::testing::Test {
protected:
    pf::Engine engine{2};
    csList_Cam_Taget* points = nullptr;
    csList_Ball_Player* lobby = nullptr;
    csCameraEventMovement* cam = nullptr;

    LobbyCameraTest() {
        // The fixed step equals the frame time passed to Frame, so one Frame(kStep) stands for one
        // physics step and the tests can count steps by counting frames.
        engine.Clock().SetFixedDeltaTime(kStep);
        // The batch stays open until the constructor returns, so the camera's links to the
        // viewpoints and the lobby objects are set before it closes.
        pf::Engine::WakeBatch batch(engine);
        points = &engine.CreateObject("CamTargets").Add<csList_Cam_Taget>();
        // Begin, Room, Player, Ball: viewpoints round the room, each with its look-at point.
        const pf::Vector3 at[] = {{0, 2, -10}, {0, 1.5f, -4}, {3, 1.2f, -2}, {-2, 0.8f, -1}};
        const pf::Vector3 look[] = {{0, 1, 0}, {0, 1, 2}, {3, 1, 1}, {-2, 0.2f, 1}};
        // Cams and Targets are filled in parallel and indexed by the eCam value, so entry i of one
        // belongs to entry i of the other. Four entries cover Begin to Ball; a higher value such
        // as Stadium has none.
        for (int i = 0; i < 4; ++i) {
            points->Cams.emplace_back(&engine.CreateObject("Cam" + std::to_string(i)).GetTransform());
            points->Cams.back()->SetPosition(at[i]);
            points->Targets.emplace_back(&engine.CreateObject("Target" + std::to_string(i)).GetTransform());
            points->Targets.back()->SetPosition(look[i]);
        }
        lobby = &engine.CreateObject("Lobby").Add<csList_Ball_Player>();
        lobby->Ball = &engine.CreateObject("LobbyBall");
        lobby->Player = &engine.CreateObject("LobbyPlayer");
        pf::SceneObject& camera = engine.CreateObject("RoomCamera");
        // The camera starts exactly on viewpoint 0 and looks at its target, which matches the
        // Begin that the first gotoPos reports as oldIndex.
        camera.GetTransform().SetPosition(at[0]);
        camera.GetTransform().LookAt(look[0]);
        cam = &camera.Add<csCameraEventMovement>();
        cam->Cam_Target = points;
        cam->Ball_Player = lobby;
    }

    pf::Transform& Self() { return cam->GetTransform(); }
    // The index is not checked here, so ask just for the four configured viewpoints.
    pf::Vector3 Cam(eCam id) { return points->Cams[static_cast<std::size_t>(id)]->Position(); }
    pf::Vector3 Target(eCam id) { return points->Targets[static_cast<std::size_t>(id)]->Position(); }
    // Steps until the glide ends; -1 when it has not ended after `limit`.
    int StepsToRest(int limit = 20000) {
        for (int i = 1; i <= limit; ++i) {
            engine.Frame(kStep);
            // The step that clears ing is counted too, so a glide that ends at once gives 1, not
            // 0.
            if (!cam->ing) return i;
        }
        return -1;
    }
    // Compares directions, not positions: the result is the angle between the camera's forward
    // axis and the line from the camera to the point.
    float AimError(const pf::Vector3& point) {
        return pf::Angle(Self().Forward(), point - Self().Position());
    }
};

TEST_F(LobbyCameraTest, ApproachesTheViewpointByFiveTimesTheStepOfTheRestEachStep) {
    const pf::Vector3 start = Self().Position();
    cam->gotoPos(static_cast<int>(eCam::Player));
    EXPECT_TRUE(cam->ing);
    EXPECT_EQ(cam->oldIndex, static_cast<int>(eCam::Begin));
    const pf::Vector3 goal = Cam(eCam::Player);
    const float first = pf::Distance(start, goal);
    struct Mark {
        int steps;
        float left; // fraction of the way still to go
    };
    // Carried over from mark to mark, so the step numbers are totals since the start: 1 step, then
    // 9 more, then 40 more.
    int done = 0;
    // What is left shrinks geometrically: 0.96 after 1 step, about 0.665 after 10 and about 0.130
    // after 50.
    for (const Mark m : {Mark{1, 0.96f}, Mark{10, std::pow(0.96f, 10.f)}, Mark{50, std::pow(0.96f, 50.f)}}) {
        for (; done < m.steps; ++done)
            engine.Frame(kStep);
        EXPECT_NEAR(pf::Distance(Self().Position(), goal) / first, m.left, 1e-4f) << m.steps << " steps";
    }
}

TEST_F(LobbyCameraTest, TheAimSlidesToTheNewTargetWithinAFifthOfASecond) {
    cam->gotoPos(static_cast<int>(eCam::Room));
    for (int i = 0; i < 25; ++i) // 25 x 0.008 s x 5 = 1
        engine.Frame(kStep);
    // The aim gains a constant 0.04 a step and is done after 25, with a small allowance for
    // summing floats. The position is slower: 0.96 to the power 25 leaves about 36% of the way,
    // hence the separate wait for rest.
    EXPECT_GE(cam->LookatLerpIncr, 1.f - 1e-5f);
    const int rest = StepsToRest();
    ASSERT_GT(rest, 0) << "the glide ends";
    EXPECT_LT(pf::Distance(Self().Position(), Cam(eCam::Room)), 1e-3f);
    EXPECT_LT(AimError(Target(eCam::Room)), 0.1f);
}

TEST_F(LobbyCameraTest, AGlideToThePointAlreadyReachedStillStepsUntilOneChangesNothing) {
    cam->gotoPos(static_cast<int>(eCam::Ball));
    ASSERT_GT(StepsToRest(), 0);
    const pf::Vector3 reached = Self().Position();
    // gotoPos sets ing even when the camera already stands on the goal. The flag falls on a later
    // step, once a step no longer moves anything.
    cam->gotoPos(static_cast<int>(eCam::Ball));
    EXPECT_TRUE(cam->ing);
    const int steps = StepsToRest();
    EXPECT_GE(steps, 1);
    EXPECT_LT(pf::Distance(Self().Position(), reached), 1e-4f);
}

TEST_F(LobbyCameraTest, APointBeyondTheTargetsLeavesTheCameraWhereItIs) {
    const pf::Vector3 before = Self().Position();
    cam->gotoPos(static_cast<int>(eCam::Stadium)); // no viewpoint configured for it
    // One step is enough to end this glide, and it ends without moving the camera.
    EXPECT_EQ(StepsToRest(), 1);
    EXPECT_EQ(Self().Position(), before);
    // The next glide starts from a point beyond the list and still aims right.
    cam->gotoPos(static_cast<int>(eCam::Room));
    ASSERT_GT(StepsToRest(), 0);
    EXPECT_LT(AimError(Target(eCam::Room)), 0.1f);
}

TEST_F(LobbyCameraTest, NoTargetsNoGlide) {
    // Just the look-at list is emptied; the viewpoints remain. Unlike a point beyond the list,
    // this leaves ing set, because the steps do nothing at all.
    points->Targets.clear();
    const pf::Vector3 before = Self().Position();
    cam->gotoPos(1);
    engine.RunFrames(10, kStep);
    EXPECT_TRUE(cam->ing);
    EXPECT_EQ(Self().Position(), before);
}

TEST_F(LobbyCameraTest, GlidesOnGameTimeSoAPauseHoldsIt) {
    cam->gotoPos(static_cast<int>(eCam::Player));
    engine.Frame(kStep);
    const pf::Vector3 held = Self().Position();
    engine.Clock().SetTimeScale(0.f);
    engine.RunFrames(20, kStep);
    EXPECT_EQ(Self().Position(), held);
    EXPECT_TRUE(cam->ing);
}

TEST_F(LobbyCameraTest, ShowsTheLobbyBallAndPlayerWhileOn) {
    EXPECT_TRUE(lobby->Ball->ActiveSelf());
    // Switching the component itself, not its object, turns both lobby objects off and on
    // together.
    cam->SetEnabled(false);
    EXPECT_FALSE(lobby->Ball->ActiveSelf());
    EXPECT_FALSE(lobby->Player->ActiveSelf());
    cam->SetEnabled(true);
    EXPECT_TRUE(lobby->Ball->ActiveSelf());
    EXPECT_TRUE(lobby->Player->ActiveSelf());
}

TEST_F(LobbyCameraTest, InitStartsAtTheFirstViewpointAndGlidesToTheRoom) {
    // With the flag off, init starts no glide. With it on, init jumps to viewpoint 0, aims at its
    // target and then starts the glide to Room. No frame runs in between, so the position can be
    // compared exactly with Begin.
    cam->initGotoIndex0 = false;
    cam->init();
    EXPECT_FALSE(cam->ing);
    cam->initGotoIndex0 = true;
    Self().SetPosition({9, 9, 9});
    cam->init();
    EXPECT_EQ(Self().Position(), Cam(eCam::Begin));
    EXPECT_LT(AimError(Target(eCam::Begin)), 0.01f);
    EXPECT_EQ(cam->idxCur, static_cast<int>(eCam::Room));
    EXPECT_TRUE(cam->ing);
}

} // namespace
