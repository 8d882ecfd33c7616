// The ring target, its blink overlay and the bonus icon as components: one
// movement routine at a time, the drift passed to the overlay, the overlay's
// picture and blink by the asked ring.
#include "platform/core/Engine.h"
#include "platform/render/TexturedQuad.h"
#include "platform/tween/TweenEngine.h"
#include "play/TargetShootBlink_Com.h"
#include "play/csTargetShoot.h"
#include "play/csTargetShoot_Bonus.h"
#include "play/targets/GoalFace.h"

#include <gtest/gtest.h>

namespace {

// Drives the three target components on a bare engine, frame by frame, without a match around
// them. The fixture builds a textured quad for each and links the overlay to the ring. The first
// two tests restart a movement and measure how far lerpAB travels, since a leftover routine would
// add its own steps to the same field. The last one walks a single overlay through the asked
// colours, so each start meets the state the previous case left.
constexpr float kFrame = 1.f / 45.f;

class TargetComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The batch stays in scope until SetUp returns, so the objects are created and their links
        // filled in while it is open.
        pf::Engine::WakeBatch batch(engine);
        ring = &Quad("Ring").Add<csTargetShoot>();
        pf::SceneObject& overlayObject = Quad("Blink");
        blink = &overlayObject.Add<TargetShootBlink_Com>();
        blink->LinkMeshRenderer = overlayObject.Get<pf::Renderer>();
        blink->YellowOnlyTexture = pf::Texture::Placeholder("yellow");
        blink->RedOnlyTexture = pf::Texture::Placeholder("red");
        blink->BlueOnlyTexture = pf::Texture::Placeholder("blue");
        blink->AlphaTexture = pf::Texture::Placeholder("alpha");
        blink->ToColor = {1.f, 1.f, 1.f, 0.f};
        overlayObject.SetActive(false);
        ring->LinkTargetShootBlickCom = blink;
        icon = &Quad("Icon").Add<csTargetShoot_Bonus>();
    }
    pf::SceneObject& Quad(const std::string& name) {
        pf::SceneObject& o = engine.CreateObject(name);
        auto& quad = o.Add<pf::TexturedQuad>();
        quad.SetTexCoords({0.f, 0.f}, targets::kQuadTexCoords);
        quad.SetSharedMaterial(pf::Material::Make(name));
        return o;
    }

    pf::Engine engine{5};
    csTargetShoot* ring = nullptr;
    TargetShootBlink_Com* blink = nullptr;
    csTargetShoot_Bonus* icon = nullptr;
};

TEST_F(TargetComponentTest, ARingRestartedMidDriftRunsOneRoutine) {
    ring->beginTargetAndSet(); // no stage loaded: a still ring
    ring->_PosA = {0.5f, 0.5f};
    ring->_PosB = {-2.52f, -0.5f};
    ring->setSpeed(10.f); // 0.005 a frame
    ring->beginTarget(true);
    ring->beginTarget(true);
    ring->StopTarget(); // stopped and restarted before the old routine's next step
    ring->beginTarget(true);
    const float start = ring->lerpAB;
    engine.RunFrames(20, kFrame);
    // One routine covers 20 x 0.005 = 0.1; a second one still running would double that, far
    // outside the tolerance. Subtracting start keeps the check independent of where the drift
    // began.
    EXPECT_NEAR(ring->lerpAB - start, 20 * 0.005f, 1e-4f);
    EXPECT_EQ(engine.Routines().Count(), 1u);
}

TEST_F(TargetComponentTest, AnIconRestartedRunsOneRoutine) {
    icon->Object().SetActive(true);
    icon->beginTargetAndSet(eBonusMode::x6);
    icon->beginTargetAndSet(eBonusMode::x2);
    // Here the speed is the step per frame itself, not multiplied by 0.0005 as the ring's is, so
    // ten frames add 0.1.
    icon->setSpeed(0.01f);
    const float start = icon->lerpAB;
    engine.RunFrames(10, kFrame);
    EXPECT_NEAR(icon->lerpAB - start, 10 * 0.01f, 1e-4f);
    EXPECT_EQ(icon->mode, eBonusMode::x2);
}

TEST_F(TargetComponentTest, TheOverlayFollowsTheRingAndBlinksTheAskedRing) {
    struct Case {
        eColorInMission asked;
        bool shown;
        const char* picture;
    };
    const Case cases[] = {{eColorInMission::empty, false, ""},
                          {eColorInMission::red, true, "red"},
                          {eColorInMission::yellow, true, "yellow"},
                          {eColorInMission::blue, true, "blue"},
                          {eColorInMission::none, true, "alpha"}};
    pf::TweenEngine& tweens = engine.Module<pf::TweenEngine>();
    // No case stops the blink before the next starts, so from the second shown colour on, each
    // start has a running tween to replace.
    for (const Case& c : cases) {
        blink->StartTargetColorBlinkDuration(c.asked, 1.25f);
        EXPECT_EQ(blink->Object().ActiveSelf(), c.shown) << static_cast<int>(c.asked);
        EXPECT_EQ(blink->m_BlinkTween.IsActive(), c.shown);
        if (!c.shown) continue;
        const pf::MaterialPtr m = blink->m_LinkMaterial;
        EXPECT_EQ(m->MainTexture()->Path(), c.picture);
        EXPECT_EQ(m->MainTextureScale(), (pf::Vector2{1.25f, 1.25f}));
        EXPECT_EQ(tweens.ActiveCount(), 1u) << "a restart replaces the blink";
        engine.RunFrames(11, kFrame); // about half a blink
        EXPECT_LT(m->MainColor().a, 0.6f);
        // No frame runs between this call and the check, so the offset must reach the material at
        // once.
        blink->SetLinkTargetUpdateMoveVal({-1.f, 0.25f});
        EXPECT_EQ(m->MainTextureOffset(), (pf::Vector2{-1.f, 0.25f}));
    }
    blink->StopTargetColorBlink();
    EXPECT_FALSE(blink->Object().ActiveSelf());
    // The count is read one frame after the stop, which gives the tween engine a step to drop the
    // ended blink.
    engine.Frame(kFrame);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

} // namespace
