// A frame of the match drawn offscreen at 540 x 960: game logic, physics steps
// and the whole picture, waiting for the GPU to finish. With the offscreen
// driver the GPU is Mesa's software rasterizer, so CPU time counts every
// thread of the process (the rasterizer's too). Besides the usual columns
// each run reports the median over its frames: median_cpu_ms (process CPU)
// and median_wall_ms.
#include "frontend/FrontEnd.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "play/csStatic.h"
#include "scene/MainGameScene.h"
#include "ui/csUIControl.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace {

constexpr float kFrame = 1.f / 45.f;

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The main scene in its first stage, entered as the flow enters it; the
// player swipes from the ball whenever it waits on its spot, so frames cover
// flights, judgements and turn changes.
void BM_FrontendFrame_Match(benchmark::State& state) {
    pf::Engine engine(1);
    fe::FrontEndSettings settings;
    settings.offscreen = true;
    settings.sound = false;
    auto frontEnd = fe::FrontEnd::Open(engine, settings);
    if (!frontEnd) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    scene::MainGameScene s = scene::BuildMainGame(engine);
    engine.Frame(kFrame);
    s.match.hub->SetCurrentMissionSetting(0);
    s.ui->selectSingleRoomInMission();
    engine.Frame(kFrame);
    s.ui->selectPlayingMission_clickPlay();
    engine.Frame(kFrame);
    s.ui->selectPlayingMission_inGameUI();
    engine.RunFrames(90, kFrame);

    pf::Input& input = engine.Module<pf::Input>();
    const pf::Transform& ball = s.match.pitch.ball->GetTransform();
    const pf::Camera& camera = *s.match.pitch.playCamera;
    pf::Vector3 rest = ball.Position();
    int still = 0;
    std::vector<double> cpu, wall;
    for (auto _ : state) {
        const pf::Vector3 at = ball.Position();
        still = pf::Distance(at, rest) < 1e-3f ? still + 1 : 0;
        rest = at;
        if (still > 10 && input.QueuedFrames() == 0) {
            const pf::Vector3 p = camera.WorldToScreenPoint(at);
            input.QueueSwipe({p.x, p.y}, {p.x + 15.f, p.y + 300.f}, 12);
            still = 0;
        }
        const double c0 = ProcessCpuMs();
        const auto w0 = std::chrono::steady_clock::now();
        engine.Frame(kFrame);
        frontEnd->Finish();
        cpu.push_back(ProcessCpuMs() - c0);
        wall.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - w0).count());
    }
    state.counters["median_cpu_ms"] = Median(cpu);
    state.counters["median_wall_ms"] = Median(wall);
    state.counters["batch_calls"] = frontEnd->LastBatchCalls();
}
BENCHMARK(BM_FrontendFrame_Match)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->MinTime(3.0)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace
