// A wall man's authored motions on the pitch: his colliders rise with a jump,
// so a low shot passes under a jumping man and a standing man stops it, and
// his reaction comes after the delay he was given.
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "play/WallActor.h"
#include "play/WallManClips.h"
#include "scene/pitch/MatchPitch.h"
#include "scene/pitch/PitchDimensions.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.f / 45.f;

// One man of the real pitch, given his animator, body and actor by hand and put 9 m in front of
// the goal line, without a match or a stage around him.
struct WallRig {
    pf::Engine engine;
    pitch::MatchPitch p;
    pf::SceneObject* man = nullptr;
    WallActor* actor = nullptr;

    WallRig() {
        {
            // The inner block ends the batch before the first frame, and by then the man has his
            // controller, body, actor and place.
            pf::Engine::WakeBatch batch(engine);
            p = pitch::BuildMatchPitch(engine);
            man = p.wallMen[0].root.Get();
            man->Add<pf::Animator>().SetController(MakeWallManController());
            // A kinematic body is moved by his motions alone: gravity does not pull him down from
            // a jump and the ball cannot push him away.
            man->Add<pf::RigidBody>().SetKinematic(true);
            actor = &man->Add<WallActor>();
            man->GetTransform().SetPosition({0.f, 0.f, -9.f});
            man->SetActive(true);
        }
        // A frame of 1/45 s is about 22 ms, so two or three physics steps of 8 ms fall into each
        // one.
        engine.Clock().SetFixedDeltaTime(0.008f);
        engine.Module<pf::PhysicsWorld>();
        engine.Frame(kFrame);
    }
    pf::Animator& Animator() { return *man->Get<pf::Animator>(); }
    // The lowest point of his body collider in the world: about 0 when he stands, and the height
    // of his jump while he is in the air.
    float BodyBottom() { return p.wallMen[0].body->WorldBounds().Min().y; }
    pf::Vector3 Ball() { return p.ball->GetTransform().Position(); }

    // A ball rolling along the grass (no gravity) straight through the man's spot.
    void SendLow(float seconds) {
        const float y = pitch::ball::kRadius + 0.02f;
        // The distance is chosen so that the ball arrives after the given time at 10 m/s: for 0.3
        // s it starts at z = -12, 3 m before the man. Its centre height leaves 2 cm between ball
        // and grass.
        p.ball->GetTransform().SetPosition({0.f, y, -9.f - 10.f * seconds});
        p.ballBody->SetUseGravity(false);
        p.ballBody->SetVelocity({0.f, 0.f, 10.f});
    }
};

TEST(WallMan, StandsWithAllCollidersOnTheGrass) {
    WallRig rig;
    EXPECT_EQ(rig.Animator().CurrentState(), "Standing");
    EXPECT_NEAR(rig.BodyBottom(), 0.f, 0.02f);
}

TEST(WallMan, AJumpLiftsHisCollidersAndThenHeStandsAgain) {
    WallRig rig;
    rig.actor->SetWallActorAnimation(E_WallDefanceAniType::Jump01, 0.f);
    EXPECT_FLOAT_EQ(rig.Animator().Speed(), 1.f);
    float highest = 0.f;
    // 45 frames are one second, in which the whole jump has to be over. The height is read once a
    // frame and can miss the very top, hence the 5 cm of tolerance below.
    for (int i = 0; i < 45; ++i) {
        rig.engine.Frame(kFrame);
        highest = std::max(highest, rig.BodyBottom());
    }
    EXPECT_NEAR(highest, kWallJump01Height, 0.05f);
    EXPECT_EQ(rig.Animator().CurrentState(), "Standing");
    EXPECT_NEAR(rig.BodyBottom(), 0.f, 0.02f);
}

TEST(WallMan, ALowShotPassesUnderAJumpingManAndIsStoppedByAStandingOne) {
    for (bool jump : {false, true}) {
        WallRig rig;
        // The ball reaches the man at the top of his jump.
        rig.SendLow(0.3f);
        if (jump) rig.actor->SetWallActorAnimation(E_WallDefanceAniType::Jump02, 0.f);
        rig.engine.RunFrames(45, kFrame);
        // The man stands at z = -9, so a ball beyond -8 has got past him. Each case has its own
        // rig, since the first shot leaves the ball displaced.
        EXPECT_EQ(rig.Ball().z > -8.f, jump) << "jump " << jump;
    }
}

TEST(WallMan, TheReactionWaitsForItsDelayAndAnInactiveManIgnoresIt) {
    WallRig rig;
    rig.actor->SetWallActorAnimation(E_WallDefanceAniType::Defance03, 0.25f);
    rig.engine.RunFrames(10, kFrame); // 0.22 s
    EXPECT_EQ(rig.Animator().CurrentState(), "Standing");
    // 13 frames are 0.29 s, just past the delay of 0.25 s.
    rig.engine.RunFrames(3, kFrame);
    EXPECT_EQ(rig.Animator().CurrentState(), "Defance03");

    WallRig off;
    off.man->SetActive(false);
    // The call comes while he is inactive and must be dropped, not kept until he is active again;
    // with a delay of 0 a kept jump would show within the three frames.
    off.actor->SetWallActorAnimation(E_WallDefanceAniType::Jump01, 0.f);
    off.man->SetActive(true);
    off.engine.RunFrames(3, kFrame);
    EXPECT_EQ(off.Animator().CurrentState(), "Standing");
}

TEST(WallMan, ResetStandsHimAgainAtARandomSpeed) {
    WallRig rig;
    rig.actor->SetWallActorAnimation(E_WallDefanceAniType::Jump01, 0.f);
    // The flag is set and a jump is under way, so the first reset has both to clear.
    rig.actor->m_ISUpdateBallPosAni = true;
    rig.engine.RunFrames(5, kFrame);
    std::set<float> speeds;
    for (int i = 0; i < 10; ++i) {
        rig.actor->ResetWallActor();
        EXPECT_EQ(rig.Animator().CurrentState(), "Standing");
        EXPECT_FALSE(rig.actor->m_ISUpdateBallPosAni);
        EXPECT_GE(rig.Animator().Speed(), 0.5f);
        EXPECT_LE(rig.Animator().Speed(), 2.f);
        speeds.insert(rig.Animator().Speed());
    }
    // Ten resets must give at least six different speeds; a fixed speed inside the range would
    // pass the two checks above but fail here.
    EXPECT_GT(speeds.size(), 5u);
}

} // namespace
