// The wall component's looks in the main scene's match: the member kit routed
// from the hub reaches every man, and the see-through look from behind.
#include "play/road/RoadWorld.h"

#include "platform/render/TextureLibrary.h"
#include "play/Wall.h"

#include <gtest/gtest.h>

using namespace road_test;
using namespace mission_test;

namespace {

// Both rows ask for the same wall: a chance of 100, so it stands in every turn, and three men.
std::string Stage() {
    Cells c{{"WallPersent", "100"}, {"WallCount", "3"}};
    return Csv({ValidRow(0, c), ValidRow(1, c)});
}

// The textures are set on the hub after the stage has started and must show on the men at once.
// The loop walks the whole pool, not just the three men this stage asks for, so a man who is drawn
// for a later wall wears the kit as well.
TEST(WallComponent, TheHubsKitTexturesReachEveryMan) {
    RoadWorld w(Stage());
    w.StartStage(0);
    pf::TextureLibrary& textures = w.engine.Module<pf::TextureLibrary>();
    const pf::TexturePtr kit = textures.Load("Uniform/Kit_test");
    const pf::TexturePtr skin = textures.Load("Uniform/Skin_test");
    const pf::TexturePtr shoes = textures.Load("Uniform/Shoes_test");
    w.hub().setTextureWallPlayer_Cloth(kit);
    w.hub().setTextureWallPlayer_Skin(skin);
    w.hub().setTextureWallPlayer_Shoes(shoes);
    for (const pitch::WallMan& man : w.match.pitch.wallMen) {
        EXPECT_EQ(man.bodyRenderer->SharedMaterials().at(2)->MainTexture(), kit);
        EXPECT_EQ(man.headRenderer->SharedMaterial()->MainTexture(), skin);
        EXPECT_EQ(man.shoesRenderer->SharedMaterial()->MainTexture(), shoes);
    }
}

TEST(WallComponent, FromBehindTheMenAreSeeThroughAndFromTheFrontSolid) {
    RoadWorld w(Stage());
    w.StartStage(0);
    Wall& wall = *w.match.wall;
    // The see-through look comes first, so the second pass shows that the solid look is restored
    // and not merely left over from the start.
    for (bool front : {false, true}) {
        wall.setWallAlpha(front);
        for (const pitch::WallMan& man : w.match.pitch.wallMen) {
            const auto& materials = man.bodyRenderer->SharedMaterials();
            // The shader is checked on slot 2, the cloth, but the alpha on all of the first three
            // slots.
            EXPECT_EQ(materials.at(2)->Shader(), front ? "Diffuse" : "Transparent/Diffuse");
            for (std::size_t i = 0; i < 3; ++i)
                EXPECT_FLOAT_EQ(materials[i]->MainColor().a, front ? 1.f : 0.4f);
        }
    }
}

} // namespace
