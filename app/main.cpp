// pellimor: starts the engine, opens the window (or the offscreen surface) and
// runs the game loop.
#include "app/Options.h"
#include "frontend/DemoPlayer.h"
#include "frontend/FrontEnd.h"
#include "platform/audio/AudioAssets.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/OpenAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/log/EngineLog.h"
#include "platform/storage/OpenKeyValueStore.h"
#include "scene/MainGameScene.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>

namespace {

std::atomic<bool> g_Closed{false};
void OnSignal(int) {
    g_Closed = true;
}

// The game runs at 45 frames a second.
constexpr float kFrameTime = 1.f / 45.f;

} // namespace

int main(int argc, char** argv) {
    const AppOptions options = ParseOptions(argc, argv);
    if (!options.error.empty()) {
        std::fprintf(stderr, "pellimor: %s\n%s", options.error.c_str(), UsageText());
        return 2;
    }
    if (options.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    pf::Engine engine(options.seed);
    engine.SetStore(options.dataDir ? pf::OpenPlayerStore(std::string_view(*options.dataDir))
                                    : pf::OpenPlayerStore());
    // Sounds and the mission table are read from one asset root.
    engine.Module<pf::AudioSystem>().SetAssetRoot(pf::DefaultAssetRoot());
    // No sound card headless: a silent device that keeps no records.
    if (options.headless)
        engine.Module<pf::AudioSystem>().SetDevice(pf::OpenAudioDevice(pf::AudioOutput::Silent));

    // The window comes before the scene, so sounds load on the real device.
    std::unique_ptr<fe::FrontEnd> frontEnd;
    if (!options.headless) {
        frontEnd = fe::FrontEnd::Open(engine, fe::FrontEndSettings{});
        if (!frontEnd) {
            std::fputs("pellimor: no window or OpenGL 3.3 context could open; --headless runs without one\n",
                       stderr);
            return 1;
        }
    }
    scene::RegisterScenes(engine);
    engine.LoadSceneNow(scene::kMainGameSceneName);

    std::optional<fe::DemoPlayer> demo;
    if (options.demo) {
        // The flow's buttons in the order a player meets them; later panels'
        // buttons join the list as those panels are built.
        fe::DemoPlayer::Settings flow;
        flow.clicks = {"StartButton"};
        demo.emplace(engine, options.seed, flow);
    }

    // One frame: the window's events, the demo's input, the engine (which draws).
    auto frame = [&] {
        if (frontEnd && !frontEnd->PumpEvents()) return false;
        if (demo) demo->BeforeFrame(kFrameTime);
        engine.Frame(kFrameTime);
        return true;
    };

    if (options.frames) {
        // A counted run is a test or a demo: fixed frame time, as fast as it goes.
        for (long long i = 0; i < *options.frames && !g_Closed && !engine.QuitRequested(); ++i)
            if (!frame()) break;
    } else {
        using Clock = std::chrono::steady_clock;
        auto next = Clock::now();
        const auto step =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kFrameTime));
        while (!g_Closed && !engine.QuitRequested() && frame()) {
            next += step;
            // After a stall, pace from now rather than racing to catch up.
            if (next < Clock::now()) next = Clock::now();
            std::this_thread::sleep_until(next);
        }
    }

    int status = 0;
    if (options.screenshot && frontEnd && !frontEnd->SaveScreenshot(*options.screenshot)) status = 1;
    frontEnd.reset();
    return status;
}
