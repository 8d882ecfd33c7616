// Cost of the screen fade's GUI pass (its colour stepped and its one-pixel
// texture remade every pass) and of one lobby-camera glide step.
#include "foundation/csList_Cam_Taget.h"
#include "platform/core/Engine.h"
#include "platform/ui/UiSystem.h"
#include "presentation/csCameraEventMovement.h"
#include "presentation/csCameraFade.h"

#include <benchmark/benchmark.h>

namespace {

// The same frame time as the game loop uses.
constexpr float kFrame = 1.f / 45.f;

void BM_FrameWithARunningFade(benchmark::State& state) {
    pf::Engine engine(1);
    engine.Module<pf::UiSystem>();
    csCameraFade& fade = engine.CreateObject("UICam").Add<csCameraFade>();
    engine.Frame(kFrame);
    int frame = 0;
    fade.gotoBlackFull(1.f);
    for (auto _ : state) {
        // 40 frames of 1/45 s come to about 0.89 s, less than the 1 passed to the fade, so it
        // starts again before it can run out.
        if (++frame % 40 == 0) fade.gotoBlackFull(1.f); // keep it fading
        engine.Frame(kFrame);
    }
}
BENCHMARK(BM_FrameWithARunningFade)->Unit(benchmark::kMicrosecond);

// The same scene as the running fade, but with no fade started. The difference between the two
// results is what an active fade costs per frame.
void BM_FrameIdle(benchmark::State& state) {
    pf::Engine engine(1);
    engine.Module<pf::UiSystem>();
    engine.CreateObject("UICam").Add<csCameraFade>();
    engine.Frame(kFrame);
    for (auto _ : state)
        engine.Frame(kFrame);
}
BENCHMARK(BM_FrameIdle)->Unit(benchmark::kMicrosecond);

void BM_LobbyGlideStep(benchmark::State& state) {
    pf::Engine engine(1);
    // The fixed step equals the frame time passed below, so that each frame holds one physics
    // step.
    engine.Clock().SetFixedDeltaTime(0.008f);
    csList_Cam_Taget* points = nullptr;
    csCameraEventMovement* cam = nullptr;
    {
        // Points and camera are created in one batch, and Cam_Target is set before the batch
        // closes.
        pf::Engine::WakeBatch batch(engine);
        points = &engine.CreateObject("Points").Add<csList_Cam_Taget>();
        // Camera spots and look-at targets are paired by index: spot 0 at (0, 1.5, -5) goes with
        // target (0, 1, 0), spot 1 at (4, 1.5, -2) with target (2, 1, 0).
        for (int i = 0; i < 2; ++i) {
            points->Cams.emplace_back(&engine.CreateObject("Cam").GetTransform());
            points->Cams.back()->SetPosition({4.f * i, 1.5f, -5.f + 3.f * i});
            points->Targets.emplace_back(&engine.CreateObject("Target").GetTransform());
            points->Targets.back()->SetPosition({2.f * i, 1.f, 0.f});
        }
        cam = &engine.CreateObject("RoomCamera").Add<csCameraEventMovement>();
        cam->Cam_Target = points;
    }
    engine.Frame(0.008f);
    int step = 0;
    for (auto _ : state) {
        // The step has already been raised when the point is chosen: at count 0 it is 1 / 100 % 2
        // = 0, at 100 it is 101 / 100 % 2 = 1, at 200 it is 0 again. Each glide gets 100 steps, or
        // 0.8 s.
        if (step++ % 100 == 0) cam->gotoPos(step / 100 % 2); // back and forth between the two points
        engine.Frame(0.008f);                                // one physics step
    }
}
BENCHMARK(BM_LobbyGlideStep)->Unit(benchmark::kMicrosecond);

} // namespace
