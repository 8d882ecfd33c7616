/*
 * Checks presentation components that react to input, a kick or time passing. The click tests send
 * pointer events through the engine's input, let the stands hit by them ask for a lobby view, and
 * read the requests back from a recording hook and the hub's current camera. The flash tests raise
 * the kick flag and follow the children going on and off. The last two cover an object removed
 * after its particles end and a text hidden at start. Changes take effect in a Frame call, so the
 * tests inject or set first and then step.
 */
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "play/Shoot.h"
#include "play/csStatic.h"
#include "presentation/csClickCollision.h"
#include "presentation/csPostPoint.h"
#include "presentation/dbeffectCom.h"
#include "presentation/particleAutoDestroy.h"
#include "ui/csUIControl.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr float kFrame = 1.f / 64.f;

// A lobby room: the hub, the screen-flow controller (its lobby camera moves
// recorded), a camera looking along +z and two clickable stands.
class ClickTest : public ::testing::Test {
protected:
    pf::Engine engine{4};
    csStatic& hub = engine.CreateObject("csStatic").Add<csStatic>();
    csUIControl& ui = engine.CreateObject("UIControl").Add<csUIControl>();
    pf::Camera& cam = engine.CreateObject("RoomCamera").Add<pf::Camera>();
    pf::Input& input = engine.Module<pf::Input>();
    std::vector<int> moves;

    ClickTest() {
        // The hub links to the screen flow and the hook stands in for the lobby camera, so a move
        // is recorded as a number without a real glide.
        hub.ui = &ui;
        ui.hooks.moveLobbyCamera = [this](int c) { moves.push_back(c); };
        engine.Frame(kFrame);
    }
    csClickCollision& Stand(const char* name, const pf::Vector3& at, int target) {
        pf::SceneObject& o = engine.CreateObject(name);
        o.GetTransform().SetPosition(at);
        // A unit box gives the pointer something to hit. Stands 3 units apart do not overlap, so
        // the centre of one is off the other.
        o.Add<pf::BoxCollider>().SetSize({1.f, 1.f, 1.f});
        csClickCollision& c = o.Add<csClickCollision>();
        c.Cam = &cam;
        c.targetCamera = target;
        return c;
    }
    pf::Vector2 ScreenOf(const pf::Vector3& world) const {
        const pf::Vector3 p = cam.WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Press, movement with the button held and release get a frame each, so down and up can lie on
    // different objects. Passing the same point twice makes a plain click.
    void Click(const pf::Vector2& down, const pf::Vector2& up) {
        input.InjectMouseMove(down);
        input.InjectMouseButton(0, true);
        engine.Frame(kFrame);
        input.InjectMouseMove(up);
        engine.Frame(kFrame);
        input.InjectMouseButton(0, false);
        engine.Frame(kFrame);
    }
};

TEST_F(ClickTest, PressAndReleaseOnTheBallStandMovesToTheBallView) {
    Stand("BallStand", {0.f, 0.f, 10.f}, 3);
    const pf::Vector2 at = ScreenOf({0.f, 0.f, 10.f});
    Click(at, at);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back(), static_cast<int>(eCam::Ball));
    EXPECT_EQ(hub.curRoomCamera, eCam::Ball);

    // Away from the room every press is ignored.
    moves.clear();
    // The first click left the hub on Ball. Stands answer just while the hub is on Room, so an
    // identical click now adds nothing.
    Click(at, at);
    EXPECT_TRUE(moves.empty());
}

TEST_F(ClickTest, ThePlayerStandByTouchMovesToThePlayerView) {
    Stand("PlayerStand", {3.f, 0.f, 10.f}, 2);
    const pf::Vector2 at = ScreenOf({3.f, 0.f, 10.f});
    input.InjectTouch(pf::TouchPhase::Began, at);
    engine.Frame(kFrame);
    input.InjectTouch(pf::TouchPhase::Ended, at);
    engine.Frame(kFrame);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back(), static_cast<int>(eCam::Player));
    EXPECT_EQ(hub.curRoomCamera, eCam::Player);
}

TEST_F(ClickTest, APressThatEndsOnAnotherObjectOrOffEveryObjectDoesNothing) {
    Stand("BallStand", {0.f, 0.f, 10.f}, 3);
    Stand("PlayerStand", {3.f, 0.f, 10.f}, 2);
    // A click needs press and release on the same stand. The pairs go from ball to player, from
    // player to ball, and from the ball to x = -6, where nothing stands.
    Click(ScreenOf({0.f, 0.f, 10.f}), ScreenOf({3.f, 0.f, 10.f}));
    Click(ScreenOf({3.f, 0.f, 10.f}), ScreenOf({0.f, 0.f, 10.f}));
    Click(ScreenOf({0.f, 0.f, 10.f}), ScreenOf({-6.f, 0.f, 10.f}));
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(hub.curRoomCamera, eCam::Room);
}

TEST_F(ClickTest, OtherTargetsAndOtherCameraPointsDoNothing) {
    // Target 4 is neither the 2 of the player view nor the 3 of the ball view, so even a proper
    // click on it asks for no move.
    Stand("Shelf", {0.f, 0.f, 10.f}, 4);
    const pf::Vector2 at = ScreenOf({0.f, 0.f, 10.f});
    Click(at, at);
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(hub.curRoomCamera, eCam::Room);

    // Placed 3 units higher to keep clear of the shelf. Its target would work from Room, so the
    // ignored click is down to the hub being on Stadium.
    Stand("BallStand", {0.f, 3.f, 10.f}, 3);
    hub.curRoomCamera = eCam::Stadium;
    const pf::Vector2 ball = ScreenOf({0.f, 3.f, 10.f});
    Click(ball, ball);
    EXPECT_TRUE(moves.empty());
}

class FlashTest : public ::testing::Test {
protected:
    pf::Engine engine{4};
    Shoot& kick = MakeKick();
    pf::SceneObject& holder = engine.CreateObject("ShotFlash");
    std::vector<pf::SceneObject*> children;
    // MakeFlash uses holder and fills children, so both have to be declared above this member;
    // moving it up would use them before they are built.
    dbeffectCom& flash = MakeFlash();

    Shoot& MakeKick() {
        Shoot& s = engine.CreateObject("Ball").Add<Shoot>();
        s.SetEnabled(false); // published, but its turn logic does not run here
        return s;
    }
    dbeffectCom& MakeFlash() {
        dbeffectCom& f = holder.Add<dbeffectCom>();
        for (int i = 0; i < 2; ++i) {
            pf::SceneObject& c = engine.CreateObject("spark");
            c.SetActive(false);
            children.push_back(&c);
            f.Child.push_back(&c);
        }
        return f;
    }
    bool On() const { return children[0]->ActiveSelf() && children[1]->ActiveSelf(); }
    bool Off() const { return !children[0]->ActiveSelf() && !children[1]->ActiveSelf(); }
    // A frame of 1/64 s is exact in binary, so the times used below turn into whole frame counts:
    // 0.5 s is 32 frames.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i)
            engine.Frame(kFrame);
    }
};

TEST_F(FlashTest, TheFirstKickFlashesTheChildrenForOneSecondOfGameTime) {
    Run(0.5f);
    EXPECT_TRUE(Off());
    kick._isShoot = true;
    engine.Frame(kFrame);
    EXPECT_TRUE(On());
    engine.Clock().SetTimeScale(0.f);
    Run(3.f);
    EXPECT_TRUE(On()) << "a paused game holds the flash";
    engine.Clock().SetTimeScale(1.f);
    // 0.9375 s is 60 frames, still short of the 64 that make one second. The 8 frames after it
    // carry the total past 64, and the children go off.
    Run(0.9375f);
    EXPECT_TRUE(On());
    Run(0.125f);
    EXPECT_TRUE(Off());
    // The ball stays in flight and later kicks come: no second flash until switched off and on.
    kick._isShoot = false;
    Run(0.5f);
    kick._isShoot = true;
    Run(0.5f);
    EXPECT_TRUE(Off());

    // One child is put on by hand so that the next check proves something: switching the holder
    // off has to clear the children as well as effectOn.
    children[0]->SetActive(true);
    holder.SetActive(false);
    EXPECT_TRUE(Off());
    EXPECT_FALSE(flash.effectOn);
    // The kick flag is still raised and the switch-off cleared effectOn, so the next frame flashes
    // again without a new kick.
    holder.SetActive(true);
    engine.Frame(kFrame);
    EXPECT_TRUE(On());
}

TEST(ParticleAutoDestroyTest, TheObjectGoesWhenItsEffectHasFinished) {
    pf::Engine engine{4};
    pf::SceneObject& burst = engine.CreateObject("GoldBurst(Clone)");
    pf::ParticleSystem& ps = burst.Add<pf::ParticleSystem>();
    ps.Config().looping = false;
    ps.Config().duration = 0.25f;
    ps.Config().startLifetime = 0.25f;
    ps.Config().burstAtStart = 3;
    ps.Play();
    burst.Add<particleAutoDestroy>().ps = &ps;
    pf::SceneObject& unlinked = engine.CreateObject("Unlinked");
    unlinked.Add<particleAutoDestroy>();
    // The handle turns false once the object is gone, so it can be tested afterwards, while the
    // burst reference must not be used any more.
    pf::Handle<pf::SceneObject> watch = &burst;
    // 16 frames are 0.25 s, when the effect is still playing. The 32 after them bring the total to
    // 0.75 s, beyond the 0.25 s duration plus 0.25 s lifetime.
    for (int i = 0; i < 16; ++i)
        engine.Frame(kFrame);
    EXPECT_TRUE(watch) << "still playing";
    for (int i = 0; i < 32; ++i)
        engine.Frame(kFrame);
    EXPECT_FALSE(watch);
    // With no particle system linked there is nothing to wait for, and the object stays.
    EXPECT_TRUE(unlinked.IsAlive());
}

TEST(PostPointTest, StartHidesTheTextAndKeepsItsColourAndThePopSize) {
    pf::Engine engine{4};
    pf::SceneObject& o = engine.CreateObject("PostPoint");
    pf::Text& text = o.Add<pf::Text>();
    // The colour is set before the first frame, since that is when the component takes its copy
    // into m_TextColor.
    text.SetColor({1.f, 0.5f, 0.f, 1.f});
    csPostPoint& point = o.Add<csPostPoint>();
    engine.Frame(kFrame);
    EXPECT_FALSE(text.IsEnabled());
    EXPECT_EQ(point.m_TextColor, (pf::Color{1.f, 0.5f, 0.f, 1.f}));
    EXPECT_EQ(point.m_PopSize, (pf::Vector3{2.f, 2.f, 2.f}));
}

} // namespace
