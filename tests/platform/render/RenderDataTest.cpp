/*
 * Checks the data that render components hold and derive, without comparing any picture: shared
 * materials, world bounds, decoded textures, trail and line points, text extents and particle
 * counts. Each test builds its own engine, adds components to objects made by CreateObject and
 * reads the results straight from the component. Where time matters, the test advances it with
 * Frame or RunFrames and a fixed step, so the expected counts can be worked out by hand.
 * LogCapture swaps the static log sink while it lives, which lets the texture test tell silent
 * outcomes from logged ones.
 */
#include "platform/core/Engine.h"
#include "platform/log/EngineLog.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TextureLibrary.h"
#include "platform/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using pf::Vector3;

// Collects warnings instead of printing them.
struct LogCapture {
    std::vector<std::string> lines;
    // Handed back in the destructor, so nested captures must end in reverse order of creation.
    pf::EngineLog::Sink previous;
    LogCapture() {
        // The sink keeps `this`, so the object must stay at one address while installed. The text
        // is copied into a string because a string_view owns nothing.
        previous =
            pf::EngineLog::SetSink([this](pf::LogLevel, std::string_view t) { lines.emplace_back(t); });
    }
    ~LogCapture() { pf::EngineLog::SetSink(previous); }
};

TEST(Materials, AreSharedBetweenRenderers) {
    pf::Engine engine;
    auto material = pf::Material::Make("highlight");
    auto& a = engine.CreateObject("a").Add<pf::MeshRenderer>();
    auto& b = engine.CreateObject("b").Add<pf::MeshRenderer>();
    a.SetSharedMaterial(material);
    b.SetSharedMaterial(material);
    pf::Color tint = a.SharedMaterial()->GetColor(pf::Material::kTintColor);
    EXPECT_EQ(tint, pf::Color::White()) << "never set: opaque white";
    tint.a = 0.2f;
    // `tint` is a local copy, so the new alpha reaches the material through this call alone.
    // Writing through `a` and reading through `b` shows that both hold one material.
    a.SharedMaterial()->SetColor(pf::Material::kTintColor, tint);
    EXPECT_FLOAT_EQ(b.SharedMaterial()->GetColor("_TintColor").a, 0.2f);

    material->SetMainTextureOffset({0.25f, 0.5f});
    material->SetMainTextureScale({2.f, 2.f});
    EXPECT_EQ(b.SharedMaterial()->MainTextureOffset(), pf::Vector2(0.25f, 0.5f));
    EXPECT_EQ(b.SharedMaterial()->GetTextureScale("_MainTex"), pf::Vector2(2.f, 2.f));
    // A texture name that was never scaled reads as the neutral (1, 1); the main texture's scale
    // must not leak into it.
    EXPECT_EQ(b.SharedMaterial()->GetTextureScale("_Other"), pf::Vector2(1.f, 1.f));

    auto copy = material->Clone("own");
    // A clone has its own properties: colouring it must not give the original a main colour.
    copy->SetMainColor(pf::Color::Red());
    EXPECT_FALSE(material->HasColor(pf::Material::kColor));
}

TEST(Renderers, WorldBoundsFollowTheTransform) {
    pf::Engine engine;
    auto& parent = engine.CreateObject("parent");
    parent.GetTransform().SetPosition({0.f, 0.f, 1.f});
    auto& o = engine.CreateObject("area", &parent.GetTransform());
    auto& r = o.Add<pf::MeshRenderer>();
    o.GetTransform().SetLocalPosition({-3.f, 2.f, 0.f});
    o.GetTransform().SetLocalScale({1.2f, 0.8f, 2.f});
    // The local position is added to the parent's, so the centre is (-3, 2, 0 + 1). The mesh
    // reaches 0.5 to each side before scaling, which gives extents of 0.6, 0.4 and 1.
    pf::Bounds b = r.WorldBounds();
    EXPECT_NEAR(b.center.x, -3.f, 1e-5f);
    EXPECT_NEAR(b.center.z, 1.f, 1e-5f);
    EXPECT_NEAR(b.extents.x, 0.6f, 1e-5f);
    EXPECT_NEAR(b.extents.y, 0.4f, 1e-5f);
    EXPECT_TRUE(b.Contains({-2.5f, 2.3f, 1.9f}));

    o.GetTransform().SetLocalEulerAngles({0.f, 90.f, 0.f}); // turned: x and z swap
    b = r.WorldBounds();
    EXPECT_NEAR(b.extents.x, 1.f, 1e-5f);
    EXPECT_NEAR(b.extents.z, 0.6f, 1e-5f);

    r.SetEnabled(false);
    EXPECT_FALSE(r.IsVisible());
    EXPECT_NEAR(r.WorldBounds().extents.x, 1.f, 1e-5f) << "bounds stay known when not drawn";

    r.SetPrimitive(pf::PrimitiveMesh::Quad);
    // A quad is flat, so its depth is exactly zero; the local bounds follow the new shape although
    // the renderer is disabled.
    EXPECT_EQ(r.LocalBounds().extents.z, 0.f);
}

TEST(Textures, FilesAreDecodedAndMissingOnesGetPlaceholders) {
    LogCapture log;
    const auto root = std::filesystem::temp_directory_path() / "pellimor_texture_test";
    std::filesystem::create_directories(root / "Numbers");
    {
        // A 2 x 1 uncompressed true-colour TGA, bottom-up, BGR(A): red then blue.
        const unsigned char tga[] = {0, 0, 2, 0,  0, 0, 0, 0,   0,   0,   0, 0, 2,
                                     0, 1, 0, 32, 8, 0, 0, 255, 255, 255, 0, 0, 255};
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before Load reads it.
        std::ofstream(root / "Numbers" / "number7.tga", std::ios::binary)
            .write(reinterpret_cast<const char*>(tga), sizeof tga);
        std::ofstream(root / "Numbers" / "broken.png", std::ios::binary) << "not a picture";
    }
    pf::Engine engine;
    auto& library = engine.Module<pf::TextureLibrary>();
    library.SetRoot(root);

    // Names carry no extension; the library finds the .tga itself.
    const auto seven = library.Load("Numbers/number7");
    ASSERT_TRUE(seven);
    EXPECT_FALSE(seven->IsPlaceholder());
    EXPECT_EQ(seven->Width(), 2);
    EXPECT_EQ(seven->Height(), 1);
    EXPECT_EQ((std::vector<std::uint8_t>(seven->Pixels().begin(), seven->Pixels().begin() + 4)),
              (std::vector<std::uint8_t>{255, 0, 0, 255}));
    EXPECT_EQ(library.Load("Numbers/number7"), seven) << "loaded once, shared";

    const auto missing = library.Load("Uniform/UniformFootball_Korea");
    EXPECT_TRUE(missing->IsPlaceholder());
    EXPECT_GT(missing->Width(), 0);
    // Must come before the bad loads below, because those do add lines.
    EXPECT_TRUE(log.lines.empty()) << "a missing picture is expected, not an error";

    EXPECT_TRUE(library.Load("Numbers/broken")->IsPlaceholder());
    EXPECT_TRUE(library.Load("../../etc/passwd")->IsPlaceholder());
    EXPECT_TRUE(library.Load("/etc/passwd")->IsPlaceholder());
    EXPECT_EQ(log.lines.size(), 3u) << "garbage and escaping paths are logged";
    std::filesystem::remove_all(root);
}

TEST(Trails, KeepOnlyTheLastSecondsOfPositions) {
    pf::Engine engine;
    auto& ball = engine.CreateObject("ball");
    auto& trail = ball.Add<pf::TrailRenderer>();
    trail.SetTime(0.f);
    for (int i = 0; i < 10; ++i) {
        // Moving before the frame lets that frame record the new position.
        ball.GetTransform().Translate({0.f, 0.f, 1.f}, true);
        engine.Frame(0.1f);
    }
    EXPECT_TRUE(trail.Points().empty()) << "time 0 hides the trail";
    trail.SetTime(0.5f);
    for (int i = 0; i < 20; ++i) {
        ball.GetTransform().Translate({0.f, 0.f, 1.f}, true);
        engine.Frame(0.1f);
    }
    EXPECT_EQ(trail.Points().size(), 6u); // 0.5 s at 0.1 s a frame, both ends kept
    // 10 + 20 moves of one unit end at z = 30, and the newest point is at the back.
    EXPECT_NEAR(trail.Points().back().position.z, 30.f, 1e-4f);
    // Six points one unit apart span 5 units, so the half-size is about 2.5.
    EXPECT_GT(trail.WorldBounds().extents.z, 2.f);
}

TEST(Lines, HoldTheirPoints) {
    pf::Engine engine;
    auto& line = engine.CreateObject("path").Add<pf::LineRenderer>();
    line.SetPositionCount(3);
    line.SetPosition(1, {1.f, 2.f, 3.f});
    // With three points the valid indices are 0 to 2. A write to 7 is ignored, a read gives the
    // zero vector, and the bounds below still end at y = 2, not 9.
    line.SetPosition(7, {9.f, 9.f, 9.f});
    EXPECT_EQ(line.GetPosition(1), Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(line.GetPosition(7), Vector3());
    EXPECT_NEAR(line.WorldBounds().Max().y, 2.f, 1e-6f);
}

TEST(TextMeshes, BoundsGrowWithTheText) {
    pf::Engine engine;
    auto& text = engine.CreateObject("label").Add<pf::TextMesh>();
    text.SetText("+100");
    const float four = text.LocalBounds().Size().x;
    text.SetText("+10000");
    EXPECT_GT(text.LocalBounds().Size().x, four);
    text.SetText("점수");
    // Two characters against four give half the width; their six UTF-8 bytes would have given one
    // and a half times.
    EXPECT_FLOAT_EQ(text.LocalBounds().Size().x, four / 2.f) << "counted in characters, not bytes";
}

TEST(Particles, PlayEmitStopAndRestartWhenSwitchedOn) {
    pf::Engine engine;
    auto& object = engine.CreateObject("burst");
    // Switched off before the component is added, so that nothing plays until the configuration is
    // complete.
    object.SetActive(false);
    auto& ps = object.Add<pf::ParticleSystem>();
    ps.Config().looping = false;
    // Ends between frame 9 (0.45 s) and frame 10 (0.5 s), so rounding in the summed steps can't
    // change the result.
    ps.Config().duration = 0.475f;
    ps.Config().emissionRate = 20.f;
    ps.Config().burstAtStart = 5;
    ps.Config().startLifetime = 1.f;
    EXPECT_FALSE(ps.IsPlaying());

    object.SetActive(true);
    EXPECT_TRUE(ps.IsPlaying());
    EXPECT_EQ(ps.ParticleCount(), 5);
    engine.RunFrames(10, 0.05f);
    // 5 from the burst plus 20 per second x 0.05 s = 1 in each of ten frames.
    EXPECT_EQ(ps.ParticleCount(), 15);
    EXPECT_FALSE(ps.IsEmitting());
    // Another 1.5 s outlasts the 1 s lifetime of even the last particle.
    engine.RunFrames(30, 0.05f);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());

    ps.Emit(3);
    EXPECT_EQ(ps.ParticleCount(), 3);
    EXPECT_GT(ps.Particles().front().velocity.y, 0.f) << "leaves along the object's up axis";
    object.SetActive(false);
    EXPECT_EQ(ps.ParticleCount(), 0);
    object.SetActive(true);
    // The three emitted by hand were dropped on deactivation, so the count is the burst alone, not
    // 8.
    EXPECT_EQ(ps.ParticleCount(), 5) << "plays again from the start";
}

} // namespace
