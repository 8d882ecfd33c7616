// Materials and cameras as the front end draws them: texture offset and
// tiling, culled back faces, lighting, blending, culling masks, viewports and
// camera order.
#include "Pixels.h"

#include "platform/render/Fog.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TexturedQuad.h"

#include <gtest/gtest.h>

namespace {

using pf::Color;
using pf::Vector3;
// Draws simple quads, lines, text and particles through an orthographic camera and compares single
// pixels with colours worked out by hand. The fixture's Quad fills the view with one material,
// Draw runs a frame and reads the picture, and Across picks a pixel halfway up. Most tests change
// one setting at a time between draws on the same objects, so later steps build on the state that
// earlier ones left behind.
constexpr float kFrame = 1.f / 45.f;
// On black, a blended colour is simply the colour times its alpha, and a spot where nothing was
// drawn is easy to tell.
constexpr Color kBackground{0.f, 0.f, 0.f, 1.f};

struct MaterialFixture : testing::Test {
    pf::Engine engine;
    std::unique_ptr<fe::FrontEnd> frontEnd = pixels::Offscreen(engine);
    pf::Camera* camera = nullptr;

    void SetUp() override {
        ASSERT_TRUE(frontEnd) << "no offscreen GL context";
        // An orthographic view exactly one unit high: a quad of 0.5625 x 1 fills it.
        auto& o = engine.CreateObject("Camera");
        // The camera looks along +z from two units away, which is the distance the fog test counts
        // on.
        o.GetTransform().SetPosition({0.f, 0.f, -2.f});
        camera = &o.Add<pf::Camera>();
        camera->SetOrthographic(true);
        // The size is half the view's height: 2 * 0.5 = 1 unit over 960 pixels, and 540 / 960 =
        // 0.5625 units across.
        camera->SetOrthographicSize(0.5f);
        camera->SetBackgroundColor(kBackground);
    }
    // Each call makes a material of its own, so a test can change one quad through SharedMaterial
    // without touching another. A smaller z brings the quad closer to the camera.
    pf::MeshRenderer& Quad(const char* name, const std::string& shader, const Color& color, float z = 0.f) {
        auto& o = engine.CreateObject(name);
        o.GetTransform().SetPosition({0.f, 0.f, z});
        o.GetTransform().SetLocalScale({0.5625f, 1.f, 1.f});
        auto& r = o.Add<pf::MeshRenderer>();
        r.SetPrimitive(pf::PrimitiveMesh::Quad);
        auto m = pf::Material::Make(name, shader);
        m->SetMainColor(color);
        r.SetSharedMaterial(m);
        return r;
    }
    // Settings must be changed before this call to show in its picture. Each call also moves the
    // engine on by one frame.
    pixels::Picture Draw() {
        engine.Frame(kFrame);
        return pixels::Read(*frontEnd);
    }
    // The pixel at a fraction of the screen's width, halfway up.
    static pf::Color32 Across(const pixels::Picture& p, float fraction) {
        return p.At(fraction * static_cast<float>(p.width), static_cast<float>(p.height) * 0.5f);
    }
};

TEST_F(MaterialFixture, TextureOffsetAndTilingMoveThePicture) {
    auto& quad = Quad("Picture", "Unlit/Texture", Color::White());
    // Two texels: red on the left, blue on the right.
    quad.SharedMaterial()->SetMainTexture(std::make_shared<pf::Texture>(
        "two", 2, 1, std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255}, false));
    struct Case {
        pf::Vector2 offset, tiling;
        float at;
        Color expected;
    };
    // The texture coordinate is at * tiling + offset, wrapped at 1. Offset 0.5 at 0.75 gives 1.25,
    // which wraps to 0.25: red. Tiling 2 at 0.375 gives 0.75: blue. Every case lands on 0.25 or
    // 0.75, the middle of a texel, away from the border where the colours could mix.
    for (const Case& c :
         {Case{{0, 0}, {1, 1}, 0.25f, Color::Red()}, Case{{0, 0}, {1, 1}, 0.75f, Color::Blue()},
          Case{{0.5f, 0}, {1, 1}, 0.25f, Color::Blue()}, Case{{0.5f, 0}, {1, 1}, 0.75f, Color::Red()},
          Case{{0, 0}, {2, 1}, 0.125f, Color::Red()}, Case{{0, 0}, {2, 1}, 0.375f, Color::Blue()},
          Case{{0, 0}, {2, 1}, 0.625f, Color::Red()}}) {
        // Both values are set for every case, so nothing carries over from the one before.
        quad.SharedMaterial()->SetMainTextureOffset(c.offset);
        quad.SharedMaterial()->SetMainTextureScale(c.tiling);
        const pixels::Picture p = Draw();
        EXPECT_TRUE(pixels::Near(Across(p, c.at), c.expected, 24))
            << "offset " << c.offset.x << " tiling " << c.tiling.x << " at " << c.at << ": "
            << pixels::Describe(Across(p, c.at));
    }
}

TEST_F(MaterialFixture, AQuadsOwnTextureCoordinatesComeBeforeOffsetAndTiling) {
    auto& o = engine.CreateObject("GoalFace");
    o.GetTransform().SetLocalScale({0.5625f, 1.f, 1.f});
    auto& quad = o.Add<pf::TexturedQuad>();
    auto m = pf::Material::Make("Face", "Unlit/Texture");
    m->SetMainTexture(std::make_shared<pf::Texture>(
        "two", 2, 1, std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255}, false));
    quad.SetSharedMaterial(m);
    quad.SetTexCoords({0.5f, 0.f}, {1.5f, 1.f}); // starts halfway in: blue, then red
    pixels::Picture p = Draw();
    EXPECT_TRUE(pixels::Near(Across(p, 0.25f), Color::Blue(), 24)) << pixels::Describe(Across(p, 0.25f));
    EXPECT_TRUE(pixels::Near(Across(p, 0.75f), Color::Red(), 24)) << pixels::Describe(Across(p, 0.75f));
    m->SetMainTextureScale({0.5f, 1.f});  // 0.25 .. 0.75 of the picture
    m->SetMainTextureOffset({0.5f, 0.f}); // then moved on by half: 0.75 .. 1.25
    // At 0.04 across, the quad's own coordinate is 0.5 + 0.04 = 0.54, and 0.54 * 0.5 + 0.5 = 0.77.
    // Adding the offset before scaling would give 0.52, so the expected value also fixes the order
    // of the two steps.
    p = Draw();
    // Near the left edge the picture is at 0.77 (the blue texel), near the right at 1.23 (red again).
    EXPECT_NEAR(quad.PictureCoordAt({-0.46f, 0.f}).x, 0.77f, 1e-5f);
    EXPECT_TRUE(pixels::Near(Across(p, 0.04f), Color::Blue(), 24)) << pixels::Describe(Across(p, 0.04f));
    EXPECT_TRUE(pixels::Near(Across(p, 0.96f), Color::Red(), 24)) << pixels::Describe(Across(p, 0.96f));
}

TEST_F(MaterialFixture, FogBlendsSurfacesTowardsItsColourWithDistance) {
    Quad("Wall", "Unlit/Color", Color::Red());
    pf::Fog& fog = engine.Module<pf::Fog>();
    fog.color = Color::Blue();
    fog.mode = pf::FogMode::Linear;
    fog.startDistance = 1.f;
    fog.endDistance = 3.f; // the wall is 2 away: half way
    EXPECT_TRUE(pixels::Near(Across(Draw(), 0.5f), Color::Red())) << "fog is off until the scene turns it on";
    fog.enabled = true;
    EXPECT_TRUE(pixels::Near(Across(Draw(), 0.5f), {0.5f, 0.f, 0.5f, 1.f}))
        << pixels::Describe(Across(Draw(), 0.5f));
    // The fog now ends in front of the wall. The linear formula gives (2 - 1) / (1.5 - 1) = 2,
    // which must be limited to 1: pure fog colour.
    fog.endDistance = 1.5f;
    EXPECT_TRUE(pixels::Near(Across(Draw(), 0.5f), Color::Blue()));
    for (pf::FogMode mode : {pf::FogMode::Exponential, pf::FogMode::ExponentialSquared}) {
        fog.mode = mode;
        // The remaining 1 % of red is about 3 of 255 levels, hence a small tolerance.
        fog.endDistance = 2.f; // all but 1 % fogged at the wall
        EXPECT_TRUE(pixels::Near(Across(Draw(), 0.5f), Color::Blue(), 6)) << static_cast<int>(mode);
    }
}

TEST_F(MaterialFixture, OpaqueBackFacesAreCulledAndBlendedFacesShowBothSides) {
    auto& front = Quad("Front", "Unlit/Color", Color::Green());
    EXPECT_TRUE(pixels::Near(Across(Draw(), 0.5f), Color::Green()));
    // The same quad turned by half a circle shows only its back, so the background must come
    // through.
    front.GetTransform().SetEulerAngles({0.f, 180.f, 0.f}); // now facing away from the camera
    EXPECT_TRUE(pixels::Near(Across(Draw(), 0.5f), kBackground));
    // The quad is still turned away, so any green now means that a blended material draws its back
    // too. Alpha 0.5 over black gives half green.
    front.SharedMaterial()->SetShader("Unlit/Transparent");
    front.SharedMaterial()->SetMainColor({0.f, 1.f, 0.f, 0.5f});
    EXPECT_TRUE(pixels::Near(Across(Draw(), 0.5f), {0.f, 0.5f, 0.f, 1.f}));
}

TEST_F(MaterialFixture, LitSurfacesShadeByTheirTurnToTheSun) {
    auto& quad = Quad("Lit", "Diffuse", Color::White());
    const pf::Color32 facing = Across(Draw(), 0.5f);
    quad.GetTransform().SetEulerAngles({60.f, 0.f, 0.f}); // tipped back, facing the sky
    // Tipping by 60 degrees halves the height on screen; 3 * 0.5 = 1.5 still fills the view, which
    // is 1 high.
    quad.GetTransform().SetLocalScale({0.5625f, 3.f, 1.f});
    const pf::Color32 upward = Across(Draw(), 0.5f);
    // With the tilt unchanged, the unlit shader gives full white, so the darker readings come from
    // the lighting alone.
    quad.SharedMaterial()->SetShader("Unlit/Color");
    const pf::Color32 unlit = Across(Draw(), 0.5f);
    EXPECT_GT(upward.r, facing.r + 20)
        << "facing " << pixels::Describe(facing) << " up " << pixels::Describe(upward);
    EXPECT_EQ(unlit.r, 255);
    EXPECT_LT(facing.r, 255);
    EXPECT_GT(facing.r, 60) << "the ambient light keeps shadowed faces visible";
}

TEST_F(MaterialFixture, CamerasDrawTheirLayersIntoTheirViewportsInDepthOrder) {
    auto& world = Quad("World", "Unlit/Color", Color::Red());
    // One unit in front of the red quad and just as large, so it would hide it if the camera drew
    // layer 5.
    auto& hud = Quad("Hud", "Unlit/Color", Color::Blue(), -1.f);
    hud.Object().SetLayer(5);
    // All bits set except bit 5: every layer but the hud's.
    camera->SetCullingMask(~(1u << 5));
    EXPECT_TRUE(pixels::Near(Across(Draw(), 0.5f), Color::Red())) << "layer 5 is not the first camera's";

    // A second camera over the right half draws only layer 5, keeping what is below.
    auto& o = engine.CreateObject("Second");
    o.GetTransform().SetPosition({0.f, 0.f, -2.f});
    auto& second = o.Add<pf::Camera>();
    second.SetOrthographic(true);
    second.SetOrthographicSize(0.5f);
    // The higher depth puts this camera after the first one, so its picture lands on top.
    second.SetDepth(1.f);
    second.SetClearsColor(false);
    second.SetCullingMask(1u << 5);
    second.SetViewportRect({0.5f, 0.f, 0.5f, 1.f});
    pixels::Picture p = Draw();
    EXPECT_TRUE(pixels::Near(Across(p, 0.25f), Color::Red()));
    EXPECT_TRUE(pixels::Near(Across(p, 0.75f), Color::Blue()));
    (void)world;

    // Clearing its own half, the second camera leaves the first one's half alone...
    second.SetClearsColor(true);
    second.SetBackgroundColor(Color::Green());
    // An empty mask draws no object, so the green can only come from clearing.
    second.SetCullingMask(0u);
    p = Draw();
    EXPECT_TRUE(pixels::Near(Across(p, 0.25f), Color::Red()));
    EXPECT_TRUE(pixels::Near(Across(p, 0.75f), Color::Green()));
    // ...and clearing the whole screen it hides everything drawn before it.
    second.SetViewportRect({0.f, 0.f, 1.f, 1.f});
    p = Draw();
    EXPECT_TRUE(pixels::Near(Across(p, 0.25f), Color::Green()));
    EXPECT_TRUE(pixels::Near(Across(p, 0.75f), Color::Green()));
}

TEST_F(MaterialFixture, LinesTextMeshesAndParticlesAppearWhereTheyAre) {
    auto& line = engine.CreateObject("Path").Add<pf::LineRenderer>();
    // The line spans 0.4 units around x = 0, and its width of 0.05 is 48 pixels, so its midpoint
    // is a sure place to probe.
    line.SetPositions({{-0.2f, 0.3f, 0.f}, {0.2f, 0.3f, 0.f}});
    line.SetWidths(0.05f, 0.05f);
    line.SetColors(Color::Red(), Color::Red());

    auto& textObject = engine.CreateObject("Score");
    textObject.GetTransform().SetPosition({0.f, 0.f, 0.f});
    auto& text = textObject.Add<pf::TextMesh>();
    text.SetText("GOAL");
    text.SetFontSize(20);
    text.SetCharacterSize(0.05f); // an em of 0.1 units, about 96 pixels
    text.SetTextColor(Color::Yellow());

    auto& sparks = engine.CreateObject("Sparks");
    sparks.GetTransform().SetPosition({0.f, -0.3f, 0.f});
    auto& ps = sparks.Add<pf::ParticleSystem>();
    // Without speed the particles stay at their emitter. With a rate of 0 and a lifetime of 10 s,
    // the 20 emitted below are the only ones and are still alive when the picture is taken.
    ps.Config().startSpeed = 0.f;
    ps.Config().startSize = 0.08f;
    ps.Config().startLifetime = 10.f;
    ps.Config().startColor = Color::Green();
    ps.Config().emissionRate = 0.f;
    ps.Emit(20);

    const pixels::Picture p = Draw();
    const pf::Vector3 mid = camera->WorldToScreenPoint({0.f, 0.3f, 0.f});
    EXPECT_TRUE(pixels::Near(p.At(mid.x, mid.y), Color::Red())) << pixels::Describe(p.At(mid.x, mid.y));
    const pf::Vector3 spark = camera->WorldToScreenPoint({0.f, -0.3f, 0.f});
    EXPECT_TRUE(pixels::Near(p.At(spark.x, spark.y), Color::Green(), 40))
        << pixels::Describe(p.At(spark.x, spark.y));
    // The text is centred on its object: yellow ink near the centre, none far to the side.
    const pf::Vector3 c = camera->WorldToScreenPoint({0.f, 0.f, 0.f});
    // Scans a band 120 pixels high across the whole width. The conditional picks which counter to
    // raise: yellow pixels less than 150 from the centre column count as ink, the others as stray.
    int ink = 0, stray = 0;
    for (float y = c.y - 60.f; y < c.y + 60.f; ++y)
        for (float x = 0.f; x < static_cast<float>(p.width); ++x)
            if (pixels::Near(p.At(x, y), Color::Yellow(), 40)) ++(std::abs(x - c.x) < 150.f ? ink : stray);
    EXPECT_GT(ink, 500);
    EXPECT_EQ(stray, 0);
}

} // namespace
