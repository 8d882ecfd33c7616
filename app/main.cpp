// pellimor: starts the engine and runs the game loop.
#include "app/Options.h"
#include "platform/core/Engine.h"
#include "platform/log/EngineLog.h"
#include "platform/storage/OpenKeyValueStore.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {

std::atomic<bool> g_Closed{false};
void OnSignal(int) { g_Closed = true; }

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
    engine.SetStore(options.dataDir ? pf::OpenPlayerStore(std::string_view(*options.dataDir)) : pf::OpenPlayerStore());

    if (options.frames) {
        // A counted run is a test or a demo: fixed frame time, as fast as it goes.
        for (long long i = 0; i < *options.frames && !g_Closed && !engine.QuitRequested(); ++i)
            engine.Frame(kFrameTime);
        return 0;
    }
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kFrameTime));
    while (!g_Closed && !engine.QuitRequested()) {
        engine.Frame(kFrameTime);
        next += frame;
        std::this_thread::sleep_until(next);
    }
    return 0;
}
