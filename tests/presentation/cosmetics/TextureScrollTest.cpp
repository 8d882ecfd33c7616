/*
 * Checks three ways of changing a material's texture mapping and, above all, whose material is
 * changed. One scroller writes to the material shared by all objects drawn with it, while the
 * other scroller and the tile picker work on a copy for their own object. Two objects therefore
 * start with the same material in most tests, and the second shows whether the change stayed
 * local. Frames of 1/64 s add up exactly, so the scrolled offsets can be compared without a
 * tolerance.
 */
#include "platform/core/Engine.h"
#include "platform/log/EngineLog.h"
#include "platform/render/MeshRenderer.h"
#include "presentation/UVAnimator.h"
#include "presentation/UVScroll.h"
#include "presentation/csSetOffetUV.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.f / 64.f;

class TextureScrollTest : public ::testing::Test {
protected:
    pf::Engine engine{5};
    pf::MaterialPtr shared = pf::Material::Make("Banner");

    pf::SceneObject& Drawn(const char* name) {
        pf::SceneObject& o = engine.CreateObject(name);
        o.Add<pf::MeshRenderer>().SetSharedMaterial(shared);
        return o;
    }
    // Gives the material in use without making a copy, so comparing the addresses for two objects
    // tells whether they still share one.
    static pf::Material& MaterialOf(pf::SceneObject& o) { return *o.Get<pf::Renderer>()->SharedMaterial(); }
};

// The offset is worked out from the clock's time and not added up, so the 0.3 set beforehand is
// overwritten. After 5 s, x is 1.25 and wraps to 0.25, while y is -2.5 and wraps to -0.5, because
// fmod keeps the sign.
TEST_F(TextureScrollTest, UVScrollMovesTheSharedMaterialWithGameTime) {
    shared->SetMainTextureOffset({0.3f, 0.3f});
    pf::SceneObject& a = Drawn("a");
    pf::SceneObject& b = Drawn("b"); // no scroller of its own, scrolls with the material
    UVScroll& scroll = a.Add<UVScroll>();
    scroll.scrollSpeedX = 0.25f;
    scroll.scrollSpeedY = -0.5f;
    for (int i = 0; i < 64 * 5; ++i)
        engine.Frame(kFrame); // 5 s
    const float t = engine.Clock().Time();
    ASSERT_EQ(t, 5.f);
    EXPECT_EQ(MaterialOf(a).MainTextureOffset(), (pf::Vector2{std::fmod(1.25f, 1.f), std::fmod(-2.5f, 1.f)}));
    EXPECT_EQ(&MaterialOf(b), &MaterialOf(a));
    engine.Clock().SetTimeScale(0.f);
    for (int i = 0; i < 64; ++i)
        engine.Frame(kFrame);
    EXPECT_EQ(MaterialOf(a).MainTextureOffset(), (pf::Vector2{0.25f, -0.5f})) << "game time stands still";
}

// Each frame adds speed times frame time to the offset, 1/128 for u and 1/256 for v, and both are
// exact in a float.
TEST_F(TextureScrollTest, UVAnimatorScrollsItsOwnMaterialByFrameTimeAndWraps) {
    pf::SceneObject& a = Drawn("a");
    pf::SceneObject& b = Drawn("b");
    UVAnimator& anim = a.Add<UVAnimator>();
    anim.USpeed = 0.5f;
    anim.VSpeed = 0.25f;
    for (int i = 0; i < 64 * 3; ++i)
        engine.Frame(kFrame);                                                 // 3 s
    EXPECT_EQ(MaterialOf(a).MainTextureOffset(), (pf::Vector2{0.5f, 0.75f})); // 1.5 and 0.75, each mod 1
    EXPECT_EQ(MaterialOf(b).MainTextureOffset(), (pf::Vector2{0.f, 0.f}))
        << "the shared material is left alone";
    engine.Clock().SetTimeScale(0.f);
    for (int i = 0; i < 64; ++i)
        engine.Frame(kFrame);
    EXPECT_EQ(MaterialOf(a).MainTextureOffset(), (pf::Vector2{0.5f, 0.75f}));
}

TEST_F(TextureScrollTest, OneTileOfASheetIsPickedForTheObjectAlone) {
    // A tiling and offset other than the defaults show that the tile is combined with the
    // material's own mapping and does not replace it.
    shared->SetMainTextureScale({1.f, 2.f});
    shared->SetMainTextureOffset({0.1f, 0.f});
    pf::SceneObject& a = Drawn("a");
    pf::SceneObject& b = Drawn("b");
    csSetOffetUV& tile = a.Add<csSetOffetUV>();
    tile.TileCountXi = 4;
    tile.TileCountYi = 2;
    tile.OffsetXf = 0.5f;
    tile.OffsetYf = 0.25f;
    engine.Frame(kFrame);
    // uv' = (u / 4 + 0.5, v / 2 + 0.25), then the material's own tiling and offset.
    EXPECT_EQ(MaterialOf(a).MainTextureScale(), (pf::Vector2{0.25f, 1.f}));
    // The tile's offset goes through the material's scale before the material's offset is added: x
    // is 0.5 * 1 + 0.1 and y is 0.25 * 2 + 0.
    EXPECT_EQ(MaterialOf(a).MainTextureOffset(), (pf::Vector2{0.6f, 0.5f}));
    EXPECT_EQ(MaterialOf(b).MainTextureScale(), (pf::Vector2{1.f, 2.f}));
    EXPECT_EQ(MaterialOf(b).MainTextureOffset(), (pf::Vector2{0.1f, 0.f}));
}

// One refusal comes from the component's own setup in the first frame, with a column count of 0,
// and one from the direct call with -1 rows. Both must stop before a copy is made, so the object
// still draws with the shared material at its old scale.
TEST_F(TextureScrollTest, TileCountsBelowOneAreRefusedWithALogLine) {
    std::vector<std::string> logged;
    auto previous = pf::EngineLog::SetSink([&](pf::LogLevel, std::string_view l) { logged.emplace_back(l); });
    pf::SceneObject& a = Drawn("a");
    csSetOffetUV& tile = a.Add<csSetOffetUV>();
    tile.TileCountXi = 0;
    engine.Frame(kFrame);
    tile.SetUVTileinMesh(2, -1);
    pf::EngineLog::SetSink(previous);
    EXPECT_EQ(logged.size(), 2u);
    EXPECT_EQ(&MaterialOf(a), shared.get());
    EXPECT_EQ(shared->MainTextureScale(), (pf::Vector2{1.f, 1.f}));
}

} // namespace
