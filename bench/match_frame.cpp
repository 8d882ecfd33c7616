// One frame of match play with the ball in flight: the game logic of the main
// scene's match (kick controller with extra gravity and camera damping, goal
// judge, aim marker, slow motion, cameras, ring target) plus the physics steps
// of that frame, at the game's 45 frames a second.
#include "data/GoalKeeperDataManager.h"
#include "data/PlayerDataManager.h"
#include "platform/core/Engine.h"
#include "platform/core/TextAsset.h"
#include "play/GoalDetermine.h"
#include "play/ShootAI.h"
#include "play/csStatic.h"
#include "scene/match/MainGameMatch.h"
#include "screens/PlayingPanel_Com.h"
#include "ui/csUIControl.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace {

constexpr float kFrame = 1.f / 45.f;

void BM_MatchFrameBallInFlight(benchmark::State& state) {
    pf::Engine engine(3);
    std::optional<pf::TextAsset> table =
        pf::LoadTextAsset(std::string(PELLIMOR_SOURCE_DIR) + "/assets/mission/MissionTable.csv");
    if (!table) {
        state.SkipWithError("no mission table");
        return;
    }
    scene::MatchScene match;
    csUIControl* ui = nullptr;
    {
        pf::Engine::WakeBatch batch(engine);
        match = scene::BuildMainGameMatch(engine, *table);
        auto* data = &engine.CreateObject("PlayerDataManager").Add<PlayerDataManager>();
        auto* keepers = &engine.CreateObject("GoalKeeperDataManager").Add<GoalKeeperDataManager>();
        auto* panel = &engine.CreateObject("PlayingPanel").Add<PlayingPanel_Com>();
        ui = &engine.CreateObject("csUIControl").Add<csUIControl>();
        scene::LinkMatchServices(match, {ui, panel, data, keepers});
    }
    engine.RunFrames(45, kFrame);
    // A stage with the ring target in play, started as the screen flow starts it.
    match.hub->SetCurrentMissionSetting(40);
    ui->selectSingleRoomInMission();
    ui->selectPlayingMission_inGameUI();
    engine.Frame(kFrame);
    if (!ui->m_ISShootEnable) {
        state.SkipWithError("the stage did not start");
        return;
    }

    ShootAI& shoot = *match.shoot;
    pf::RigidBody& ball = *match.pitch.ballBody;
    // Puts the ball back in mid-flight, as just after a kick, before it reaches the goal.
    auto relaunch = [&] {
        ball.GetTransform().SetPosition({0.f, 1.f, -16.f});
        ball.SetVelocity({1.f, 3.f, 20.f});
        shoot._isShoot = true;
        shoot._isShooting = true;
        shoot._canControlBall = true;
        match.judge->eventShoot();
    };
    relaunch();
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 20 == 0) relaunch();
        engine.Frame(kFrame);
    }
    state.SetLabel("1/45 s a frame: two or three physics steps");
}
BENCHMARK(BM_MatchFrameBallInFlight)->Unit(benchmark::kMicrosecond);

} // namespace
