// Per-frame cost of the scene cosmetics: a lobby-sized scene of 1,000 objects
// with 100 camera-facing billboards, and the camera search each billboard
// would make without keeping the main camera it found.
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "presentation/MainCameraLookup.h"
#include "presentation/csBillboardQuardY.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kObjects = 1000;
constexpr int kBillboards = 100;
constexpr float kFrame = 1.0f / 60.0f;

// The camera needs both the tag and the Camera component to stand as the main camera. The scenery
// lies in a row along x, from 0 to 999, and only adds objects to the scene.
void FillScene(pf::Engine& engine) {
    pf::SceneObject& cam = engine.CreateObject("Main Camera");
    cam.SetTag(pf::Camera::kMainTag);
    cam.Add<pf::Camera>();
    for (int i = 0; i < kObjects; ++i)
        engine.CreateObject("scenery").GetTransform().SetPosition({1.f * i, 0, 5});
}

void BM_FrameWithBillboards(benchmark::State& state) {
    pf::Engine engine;
    FillScene(engine);
    for (int i = 0; i < kBillboards; ++i) {
        pf::SceneObject& o = engine.CreateObject("quad");
        o.GetTransform().SetPosition({0.1f * i, 1, 10});
        o.Add<csBillboardQuardY>();
    }
    // One frame runs untimed, so work done only on the first frame stays out of the figures.
    engine.Frame(kFrame);
    for (auto _ : state)
        engine.Frame(kFrame);
}
BENCHMARK(BM_FrameWithBillboards);

void BM_MainCameraSearchPerBillboard(benchmark::State& state) {
    pf::Engine engine;
    FillScene(engine);
    // One timed pass makes 100 searches, one for each billboard, so the result reads as the cost
    // per frame and not per search.
    for (auto _ : state)
        for (int i = 0; i < kBillboards; ++i)
            benchmark::DoNotOptimize(pf::Camera::FindMain(engine));
}
BENCHMARK(BM_MainCameraSearchPerBillboard);

void BM_MainCameraLookupPerBillboard(benchmark::State& state) {
    pf::Engine engine;
    FillScene(engine);
    // The lookups live outside the timed loop, so what each one keeps carries over from pass to
    // pass, as it would between frames.
    std::vector<MainCameraLookup> lookups(kBillboards);
    for (auto _ : state)
        for (MainCameraLookup& l : lookups)
            benchmark::DoNotOptimize(l.Get(engine));
}
BENCHMARK(BM_MainCameraLookupPerBillboard);

} // namespace
