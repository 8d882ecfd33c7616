// The match pitch on a fresh engine with the keeper's animator and motions on
// its body, and a ball that a test places and sends off directly (no kick
// controller): the physics alone decides whether the keeper stops it.
#pragma once

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Animator.h"
#include "play/GoalKeeperClips.h"
#include "scene/pitch/MatchPitch.h"
#include "scene/pitch/PitchDimensions.h"

namespace keeper_test {

inline constexpr float kFrame = 1.f / 45.f;

struct KeeperRig {
    pf::Engine engine;
    pitch::MatchPitch p;
    pf::Animator* animator = nullptr;

    KeeperRig() {
        {
            pf::Engine::WakeBatch batch(engine);
            p = pitch::BuildMatchPitch(engine);
            animator = &p.keeper.root->Add<pf::Animator>();
            animator->SetController(MakeGoalKeeperController());
            p.keeper.root->Add<pf::RigidBody>().SetKinematic(true);
        }
        engine.Clock().SetFixedDeltaTime(0.008f);
        engine.Clock().SetMaximumDeltaTime(0.2f);
        engine.Module<pf::PhysicsWorld>();
        engine.Frame(kFrame);
    }

    pf::Transform& Keeper() { return p.keeper.root->GetTransform(); }
    pf::Vector3 ReachCentre() { return p.keeper.reach->WorldShape().center; }
    pf::Vector3 Ball() { return p.ball->GetTransform().Position(); }

    // The ball at `from`, flying in a straight line (no gravity) to reach `to` in `seconds`.
    void Send(const pf::Vector3& from, const pf::Vector3& to, float seconds) {
        p.ball->GetTransform().SetPosition(from);
        p.ballBody->SetUseGravity(false);
        p.ballBody->SetVelocity((to - from) / seconds);
        p.ballBody->SetAngularVelocity({});
    }

    // Over the goal line inside the frame, as the goal judge counts a goal.
    bool BallInGoal() {
        const pf::Vector3 b = Ball();
        return b.z >= pitch::goal_box::kLineZ && b.z <= pitch::goal_box::kBackZ &&
               b.x > pitch::goal_box::kLeftX && b.x < pitch::goal_box::kRightX && b.y > 0.f &&
               b.y < pitch::goal_box::kTopY;
    }

    // Runs until the ball is in the goal or `seconds` have passed; true for a goal.
    bool RunShot(float seconds) {
        for (float t = 0.f; t < seconds; t += kFrame) {
            engine.Frame(kFrame);
            if (BallInGoal()) return true;
        }
        return false;
    }
};

} // namespace keeper_test
