// The goal-path rule over the main scene's shapes: switching it on and off,
// the stage's shape laid out each turn and the others hidden, and a layout
// index that names no shape.
#include "platform/core/Engine.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/tween/TweenEngine.h"
#include "play/GoalPathDataManager.h"
#include "play/GoalPathDrawLine_Com.h"
#include "play/GoalPathElement_Com.h"
#include "play/Shoot.h"
#include "scene/match/MatchGoalPaths.h"

#include <gtest/gtest.h>

namespace {

class GoalPathManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::Engine::WakeBatch batch(engine);
        pf::SceneObject& ball = engine.CreateObject("Ball");
        ball.GetTransform().SetPosition({-6.f, 0.16f, -22.f});
        ball.Add<pf::SphereCollider>().SetRadius(0.11f);
        pf::RigidBody& body = ball.Add<pf::RigidBody>();
        body.SetUseGravity(false);
        ball.Add<Shoot>()._ball = &body;
        pf::SceneObject& o = engine.CreateObject("GoalPathDataManager");
        paths = &o.Add<GoalPathDataManager>();
        for (GoalPathDrawLine_Com* shape : scene::BuildGoalPathShapes(engine, o.GetTransform()))
            paths->ChildPathCoreComList.emplace_back(shape);
    }
    bool Shown(std::size_t i) const { return paths->ChildPathCoreComList[i]->Object().ActiveSelf(); }

    pf::Engine engine{2};
    GoalPathDataManager* paths = nullptr;
};

TEST_F(GoalPathManagerTest, TheScenesThreeLayoutsHaveEnoughGatesForTheTable) {
    ASSERT_EQ(paths->ChildPathCoreComList.size(), 3u);
    for (const auto& shape : paths->ChildPathCoreComList)
        EXPECT_GE(shape->InGameUsePathElementComList.size(), 3u);
}

TEST_F(GoalPathManagerTest, LaysOutTheStagesShapeEachTurnAndHidesTheOthers) {
    engine.Frame(1.f / 45.f);
    EXPECT_EQ(paths->SetRandomGoalPathDrawLine(), nullptr); // no rule yet
    EXPECT_TRUE(paths->ISCurrentTargetAllCollision());

    paths->SetUseGoalTargetPath(3, 2);
    EXPECT_TRUE(paths->ISUseGoalTargetPath());
    GoalPathDrawLine_Com* shape = paths->SetRandomGoalPathDrawLine();
    ASSERT_EQ(shape, paths->ChildPathCoreComList[2].Get());
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(2));
    EXPECT_EQ(shape->m_CurrentUseGoalPathTargetCount, 3);
    // Laid out for a ball 22.8 m out and to the left.
    EXPECT_NEAR(shape->Editor_StartPos->Position().x, -6.f, 0.05f);
    EXPECT_NEAR(shape->Editor_StartPos->Position().z, -22.f, 0.05f);
    EXPECT_FALSE(paths->ISCurrentTargetAllCollision()); // no gate passed yet

    // The turns of a stage keep one arrow scroll.
    for (int turn = 0; turn < 10; ++turn)
        paths->SetRandomGoalPathDrawLine();
    engine.Frame(1.f / 45.f);
    EXPECT_EQ(engine.Module<pf::TweenEngine>().ActiveCount(), 1u);

    // Switching the rule off hides every shape, clears the current one and stops its scroll.
    paths->SetUseGoalTargetPath(0, 0);
    EXPECT_FALSE(paths->ISUseGoalTargetPath());
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_FALSE(Shown(i));
    EXPECT_EQ(paths->SetRandomGoalPathDrawLine(), nullptr);
    EXPECT_TRUE(paths->ISCurrentTargetAllCollision());
    engine.Frame(1.f / 45.f);
    EXPECT_EQ(engine.Module<pf::TweenEngine>().ActiveCount(), 0u);
}

TEST_F(GoalPathManagerTest, ALayoutIndexThatNamesNoShapeLetsEveryGoalCount) {
    engine.Frame(1.f / 45.f);
    paths->SetUseGoalTargetPath(2, 7);
    EXPECT_EQ(paths->SetRandomGoalPathDrawLine(), nullptr);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_FALSE(Shown(i));
    EXPECT_TRUE(paths->ISCurrentTargetAllCollision());
}

} // namespace
