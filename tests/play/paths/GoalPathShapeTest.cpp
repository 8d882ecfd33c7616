// A path shape in an engine: laying it out for the ball spot, the gates put in
// play, the arrow scroll, and the gates a flying ball passes, a fast one
// included.
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/TweenEngine.h"
#include "play/Editor_GoalPathElement_Com.h"
#include "play/GoalPathDrawLine_Com.h"
#include "play/GoalPathElement_Com.h"
#include "play/Shoot.h"
#include "play/paths/GateSweep.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr float kStep = 0.008f;
constexpr float kBallRadius = 0.11f;

// Sets up a ball 25 m out and a shape authored for 20 m, so a layout stretches the shape by 1.25:
// the gates at local z -16, -12, -8 and -4 come to stand at about -20, -15, -10 and -5. With
// gravity off, where a kick crosses a gate follows from its velocity alone. The speeds and frame
// counts in the tests rest on these positions.
class GoalPathShapeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.Clock().SetFixedDeltaTime(kStep);
        pf::Engine::WakeBatch batch(engine);
        // The ball and its controller (which sits on it).
        ballObject = &engine.CreateObject("Ball");
        ballObject->GetTransform().SetPosition({0.f, 0.16f, -25.f});
        ballObject->Add<pf::SphereCollider>().SetRadius(kBallRadius);
        ball = &ballObject->Add<pf::RigidBody>();
        ball->SetUseGravity(false);
        shoot = &ballObject->Add<Shoot>();
        shoot->_ball = ball;

        // A shape authored for a ball 20 m out, four thin gates along it.
        pf::SceneObject& o = engine.CreateObject("Path0");
        shape = &o.Add<GoalPathDrawLine_Com>();
        pf::Transform& t = o.GetTransform();
        shape->Editor_StartPos = &engine.CreateObject("Start", &t).GetTransform();
        shape->Editor_StartPos->SetLocalPosition({0.f, 0.16f, -20.f});
        shape->Editor_EndPos = &engine.CreateObject("End", &t).GetTransform();
        shape->Editor_EndPos->SetLocalPosition({0.f, 1.f, 0.f});
        pf::SceneObject& editorRoot = engine.CreateObject("EditorRoot", &t);
        shape->Editor_PathRootTransform = &editorRoot.GetTransform();
        for (float z : {-13.f, -6.f}) {
            pf::SceneObject& p = engine.CreateObject("Point", &editorRoot.GetTransform());
            p.GetTransform().SetLocalPosition({0.f, 1.f, z});
            p.Add<Editor_GoalPathElement_Com>();
        }
        pf::SceneObject& gateRoot = engine.CreateObject("GateRoot", &t);
        shape->InGameUsePathRootTransform = &gateRoot.GetTransform();
        for (int i = 0; i < 4; ++i) {
            pf::SceneObject& g = engine.CreateObject("Gate" + std::to_string(i), &gateRoot.GetTransform());
            // Gates are made from the ball towards the goal, so index 0 is the first one a kick
            // meets and a layout for n gates uses the first n.
            g.GetTransform().SetLocalPosition({0.f, 0.16f, -16.f + 4.f * static_cast<float>(i)});
            auto& box = g.Add<pf::BoxCollider>();
            box.SetSize({2.f, 2.f, 0.1f});
            box.SetTrigger(true);
            GoalPathElement_Com& gate = g.Add<GoalPathElement_Com>();
            gate.m_ISParticleUse = false;
            pf::SceneObject& picture = engine.CreateObject("Picture", &g.GetTransform());
            auto& quad = picture.Add<pf::MeshRenderer>();
            quad.SetPrimitive(pf::PrimitiveMesh::Quad);
            // A material of its own for each gate keeps the colour checks apart: with one shared
            // material, a hit on one gate would recolour the others.
            quad.SetSharedMaterial(pf::Material::Make("gate" + std::to_string(i)));
            gate.ChildSpriteRenderer = &quad;
            gate.m_AniColor = {1.f, 0.8f, 0.f, 1.f};
            gates.push_back(&gate);
        }
        pf::SceneObject& lineObject = engine.CreateObject("Line", &t);
        line = &lineObject.Add<pf::LineRenderer>();
        line->SetSharedMaterial(pf::Material::Make("line"));
        shape->ChildLineRenderer = line;
        shape->Editor_AdjustInGameGoalPath();
    }

    // A kick: the ball flies straight at `velocity` from its spot.
    void Kick(const pf::Vector3& velocity) {
        // The flag marks the ball as in flight. It is set by hand because no swipe runs here; a
        // ball moved without it must pass no gate.
        shoot->_isShoot = true;
        ball->SetVelocity(velocity);
    }
    void Frames(int n) { engine.RunFrames(n, 1.f / 45.f); }

    pf::Engine engine{3};
    pf::SceneObject* ballObject = nullptr;
    pf::RigidBody* ball = nullptr;
    Shoot* shoot = nullptr;
    GoalPathDrawLine_Com* shape = nullptr;
    std::vector<GoalPathElement_Com*> gates;
    pf::LineRenderer* line = nullptr;
};

TEST_F(GoalPathShapeTest, LayoutStretchesTheShapeAndPutsTheFirstGatesInPlay) {
    Frames(1);
    shape->SetInitSettingPath(2);
    EXPECT_FLOAT_EQ(shape->m_DivScaleSize, -20.f);
    EXPECT_NEAR(shape->GetTransform().LocalScale().z, 25.f / 20.f, 1e-3f);
    EXPECT_NEAR(shape->Editor_StartPos->Position().z, -25.f, 0.01f);
    EXPECT_FALSE(shape->Editor_PathRootTransform->Object().ActiveSelf());
    EXPECT_FALSE(line->Object().ActiveSelf());
    EXPECT_EQ(line->PositionCount(), 20);
    // Six positions: the start, two authoring points and the end, with both ends doubled as
    // ControlPoints does.
    EXPECT_EQ(shape->m_ChildWorldTransformPosList.size(), 6u);
    EXPECT_EQ(shape->m_CurrentUseGoalPathTargetCount, 2);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(gates[static_cast<std::size_t>(i)]->ISUse(), i < 2) << i;
        EXPECT_EQ(gates[static_cast<std::size_t>(i)]->Object().ActiveSelf(), i < 2) << i;
    }
    int passed = -1;
    EXPECT_FALSE(shape->ISAllCollision(passed));
    EXPECT_EQ(passed, 0);
}

// The layouts run on the same shape, so a call must replace the earlier count: 0 is raised to 1, 4
// fits, and 9 is cut to the four gates there are.
TEST_F(GoalPathShapeTest, AskingForNoneOrMoreThanThereAreUsesOneOrAll) {
    Frames(1);
    shape->SetInitSettingPath(0);
    EXPECT_EQ(shape->m_CurrentUseGoalPathTargetCount, 1);
    shape->SetInitSettingPath(4);
    EXPECT_EQ(shape->m_CurrentUseGoalPathTargetCount, 4);
    shape->SetInitSettingPath(9);
    EXPECT_EQ(shape->m_CurrentUseGoalPathTargetCount, 4);
}

TEST_F(GoalPathShapeTest, ABallThroughEveryGateInPlayPassesThePath) {
    Frames(1);
    shape->SetInitSettingPath(3);
    // At 25 m/s, 40 frames carry the ball about 22.2 m, from z -25 to about -2.8. That lies beyond
    // the fourth gate at -5 as well, so the lack of a hit there comes from the gate being out of
    // play.
    Kick({0.f, 0.f, 25.f});
    Frames(40); // ~0.9 s: past the third gate, short of the fourth's end of the path
    int passed = 0;
    EXPECT_TRUE(shape->ISAllCollision(passed));
    EXPECT_EQ(passed, 3);
    EXPECT_FALSE(gates[3]->ISCollision()); // out of play
    // The hit picture runs to the hit colour.
    Frames(30);
    // The comparison is exact, so the colour change must have ended. The ball meets this gate
    // about 0.2 s after the kick, and 70 frames, about 1.56 s, have run by now.
    EXPECT_EQ(gates[0]->ChildSpriteRenderer->SharedMaterial()->MainColor(), gates[0]->m_AniColor);

    // The next turn's layout resets the passes.
    shoot->_isShoot = false;
    // The flag is already off when the ball is moved, so the jump is not taken for a flight. The
    // new spot is about 22.56 m out, which makes the next stretch about 1.13.
    ball->SetVelocity(pf::Vector3::Zero());
    ballObject->GetTransform().SetPosition({5.f, 0.16f, -22.f});
    Frames(2);
    shape->SetInitSettingPath(3);
    EXPECT_FALSE(shape->ISAllCollision(passed));
    EXPECT_EQ(passed, 0);
    EXPECT_EQ(gates[0]->ChildSpriteRenderer->SharedMaterial()->MainColor(), gates[0]->m_InitColor);
}

TEST_F(GoalPathShapeTest, ABallThatMissesTheSecondGateDoesNotPass) {
    Frames(1);
    shape->SetInitSettingPath(2);
    // Rising: through the first gate (its top at 1.16 m), over the second.
    Kick({0.f, 3.f, 20.f});
    // At the first gate, after 0.25 s, the ball is at 0.16 + 0.75 = 0.91 m. At the second, after
    // 0.5 s, it is at 1.66 m, clear of the top even with its 0.11 m radius. The 30 frames end near
    // z -11.7, past both.
    Frames(30);
    int passed = 0;
    EXPECT_FALSE(shape->ISAllCollision(passed));
    EXPECT_EQ(passed, 1);
    EXPECT_TRUE(gates[0]->ISCollision());
}

TEST_F(GoalPathShapeTest, AFastBallCrossingAGateWithinOneStepIsSeen) {
    Frames(1);
    shape->SetInitSettingPath(1);
    // 60 m/s: 0.48 m a step against a 0.1 m gate and a 0.22 m ball.
    Kick({0.f, 0.f, 60.f});
    const pf::BoxCollider& box = *gates[0]->Object().Get<pf::BoxCollider>();
    bool everOverlapped = false;
    for (int frame = 0; frame < 20; ++frame) {
        const pf::Vector3 before = ball->GetTransform().Position();
        // Steps land near z -20.2 and -19.72. The stretched gate at -20 is 0.0625 m deep on either
        // side, 0.1725 m with the ball's radius, so both positions miss it, the first by less than
        // 0.03 m. Another speed, step or spot may stop the ball inside the gate and void the case.
        engine.Frame(kStep); // one physics step
        const pf::Vector3 after = ball->GetTransform().Position();
        everOverlapped = everOverlapped || goalpath::BallSweepTouches(box, before, before, kBallRadius) ||
                         goalpath::BallSweepTouches(box, after, after, kBallRadius);
    }
    ASSERT_GT(ball->GetTransform().Position().z, gates[0]->GetTransform().Position().z + 1.f)
        << "the ball did not reach the gate";
    EXPECT_FALSE(everOverlapped) << "the ball stood in the gate after a step: this case needs no sweep";
    int passed = 0;
    EXPECT_TRUE(shape->ISAllCollision(passed));
    EXPECT_EQ(passed, 1);
}

// The straight line between the two spots runs through both gates in play, within their height and
// width. As _isShoot is never set, neither jump may count.
TEST_F(GoalPathShapeTest, TheBallMovedBackForTheNextTurnCrossesNoGate) {
    Frames(1);
    shape->SetInitSettingPath(2);
    ballObject->GetTransform().SetPosition({0.f, 1.f, 1.f}); // in the net after a shot, not in flight
    Frames(2);
    ballObject->GetTransform().SetPosition({0.f, 0.16f, -25.f});
    Frames(2);
    int passed = 0;
    shape->ISAllCollision(passed);
    EXPECT_EQ(passed, 0);
}

TEST_F(GoalPathShapeTest, EachLayoutKeepsOneArrowScroll) {
    Frames(1);
    pf::TweenEngine& tweens = engine.Module<pf::TweenEngine>();
    // If a layout left the previous scroll running, the tweens would pile up to 25 over these
    // turns.
    for (int turn = 0; turn < 25; ++turn) {
        shape->SetInitSettingPath(2);
        Frames(3);
    }
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    EXPECT_TRUE(tweens.IsTweening(&shape->Object(), true));
    // The scroll moves the line's texture offset back along x, tiled (2, 1).
    const pf::MaterialPtr m = line->SharedMaterial();
    EXPECT_EQ(m->MainTextureScale(), (pf::Vector2{2.f, 1.f}));
    EXPECT_LT(m->MainTextureOffset().x, 0.f);
    shape->SetPauseTween();
    Frames(1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

} // namespace
