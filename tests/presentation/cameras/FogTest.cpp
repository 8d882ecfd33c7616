/*
 * Checks that FogController carries its public settings into the engine's pf::Fog module. They are
 * written before the first Frame, while the module is still disabled; that frame then enables it
 * and copies colour, mode and distances.
 */
#include "platform/core/Engine.h"
#include "presentation/FogController.h"

#include <gtest/gtest.h>

TEST(Fog, TheSceneFogReachesTheRendererWhenTheSceneStarts) {
    pf::Engine engine{1};
    FogController& c = engine.CreateObject("Fog").Add<FogController>();
    c.isFogActive = true;
    c.fogColor = {0.2f, 0.3f, 0.4f, 1.f};
    c.fogMode = pf::FogMode::Linear;
    c.fogStartDistance = 40.f;
    c.fogEndDistance = 120.f;
    EXPECT_FALSE(engine.Module<pf::Fog>().enabled);
    engine.Frame(1.f / 45.f);
    const pf::Fog& fog = engine.Module<pf::Fog>();
    EXPECT_TRUE(fog.enabled);
    EXPECT_EQ(fog.color, (pf::Color{0.2f, 0.3f, 0.4f, 1.f}));
    EXPECT_EQ(fog.mode, pf::FogMode::Linear);
    EXPECT_EQ(fog.startDistance, 40.f);
    EXPECT_EQ(fog.endDistance, 120.f);
}
