// The older keeper components that the match does not use: they still do what
// they say when something drives them.
#include "platform/core/Engine.h"
#include "platform/log/EngineLog.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextureLibrary.h"
#include "play/GoalKeeperClips.h"
#include "play/GoalKeeperLevel.h"
#include "play/GoalKeeperRootMotion.h"
#include "play/csBrunholt_GoalKeeper.h"
#include "play/csUniformKeeper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

constexpr float kFrame = 1.f / 45.f;

// Members are built in declaration order, so the engine exists before the objects created in it,
// and the animator is on the root before the constructor hands it a controller.
struct Keeper {
    pf::Engine engine;
    pf::SceneObject& root = engine.CreateObject("Keeper");
    pf::SceneObject& body = engine.CreateObject("Body", &root.GetTransform());
    pf::Animator& animator = root.Add<pf::Animator>();
    Keeper() { animator.SetController(MakeGoalKeeperController()); }
};

TEST(OlderKeeper, PunchesToARandomSideWhenAskedAndStandsOnReset) {
    Keeper k;
    auto& keeper = k.root.Add<csBrunholt_GoalKeeper>();
    k.engine.Frame(kFrame);
    keeper._isPunch = true;
    // The request flag must be cleared once it is acted on, or the keeper would punch again on
    // later frames.
    k.engine.RunFrames(2, kFrame);
    EXPECT_FALSE(keeper._isPunch);
    // The side is random, so only the start of the state name is checked: rfind from position 0
    // gives 0 just for a name that begins with "punch_".
    EXPECT_EQ(k.animator.CurrentState().rfind("punch_", 0), 0u) << k.animator.CurrentState();
    keeper.reset();
    EXPECT_EQ(k.animator.CurrentState(), "stand");
}

TEST(OlderKeeper, ALevelSwitchesTheMotionsAndALevelPastTheLastIsRefused) {
    Keeper k;
    auto& level = k.root.Add<GoalKeeperLevel>();
    level._animator = &k.animator;
    auto strong = MakeGoalKeeperController();
    // Two entries make 0 and 1 the valid levels, so 2 is the first index past the end.
    level._levels = {LevelGK{}, LevelGK{1.f, 2.f, 3.f, strong}};
    std::vector<int> raised;
    // The event is static and the handler writes to a local vector, so Clear has to run before the
    // test returns. The refused level must not raise it either: the list ends as {1}.
    GoalKeeperLevel::EventLevelChanged +=
        pf::Delegate<void(int)>::Lambda(&level, [&](int l) { raised.push_back(l); });
    EXPECT_EQ(level.CurrentLevel(), nullptr);
    level.SetLevel(2);
    EXPECT_EQ(level.Level(), -1);
    level.SetLevel(1);
    EXPECT_EQ(level.Level(), 1);
    EXPECT_EQ(k.animator.Controller(), strong);
    EXPECT_EQ(raised, std::vector<int>{1});
    GoalKeeperLevel::EventLevelChanged.Clear();
}

TEST(OlderKeeper, RootMotionCarriesTheKeeperOnlyOnceALevelIsSet) {
    Keeper k;
    auto& level = k.root.Add<GoalKeeperLevel>();
    level._levels = {LevelGK{1.f, 1.f, 2.f, nullptr}};
    auto& motion = k.root.Add<GoalKeeperRootMotion>();
    motion._level = &level;
    motion._body = &k.body.GetTransform();
    k.root.Get<pf::Animator>()->SetEnabled(false); // the test moves the body itself
    auto stepBody = [&] {
        k.body.GetTransform().SetLocalPosition(k.body.GetTransform().LocalPosition() +
                                               pf::Vector3(0.1f, 0.f, 0.f));
        k.engine.Frame(kFrame);
    };
    stepBody();
    stepBody();
    EXPECT_EQ(k.root.GetTransform().Position(), pf::Vector3::Zero());
    level.SetLevel(0);
    // Only movement after a first tracked frame is carried: 0.1 twice, scaled by 2, gives 0.4. The
    // 0.2 moved before the level was set must not be caught up.
    stepBody();
    stepBody();
    stepBody();
    EXPECT_NEAR(k.root.GetTransform().Position().x, 0.4f, 1e-5f); // two steps after the first, times 2
}

TEST(OlderKeeper, UniformsComeFromOneFolderInNameOrderAndOthersAreRefused) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "pellimor_uniform_keeper";
    // Clears what an earlier run left behind if its ASSERT returned before the final clean-up.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Kits");
    // The files are written out of name order and with one that is no picture, so sorting and
    // filtering both have to happen for the list to be a, b.
    for (const char* name : {"b.png", "a.png", "notes.txt"})
        std::ofstream(root / "Kits" / name) << "not a picture";
    Keeper k;
    k.engine.Module<pf::TextureLibrary>().SetRoot(root);
    auto& mesh = k.body.Add<pf::MeshRenderer>();
    mesh.SetSharedMaterial(pf::Material::Make("Kit"));
    auto& uniform = k.root.Add<csUniformKeeper>();
    uniform._renderer = &mesh;
    uniform._textureFolder = "Kits";
    uniform.LoadAllTextures();
    ASSERT_EQ(uniform._textures.size(), 2u);
    EXPECT_EQ(uniform._textures[0]->Path(), "Kits/a");
    EXPECT_EQ(mesh.SharedMaterial()->MainTexture(), uniform._textures[0]);
    uniform.NextTexture();
    EXPECT_EQ(mesh.SharedMaterial()->MainTexture(), uniform._textures[1]);

    std::vector<std::string> lines;
    pf::EngineLog::SetSink([&](pf::LogLevel, std::string_view t) { lines.emplace_back(t); });
    // One path climbs out of the texture root, the other is absolute. The list still holds two
    // textures here, so finding it empty shows that a refused load drops the old ones.
    for (const char* bad : {"../Kits", "/tmp"}) {
        uniform._textureFolder = bad;
        uniform.LoadAllTextures();
        EXPECT_TRUE(uniform._textures.empty()) << bad;
    }
    // The sink refers to the local list of lines and must be removed before that list is
    // destroyed.
    pf::EngineLog::SetSink(nullptr);
    EXPECT_EQ(lines.size(), 2u);
    std::filesystem::remove_all(root);
}

} // namespace
