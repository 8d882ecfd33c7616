// Update cost of running tweens: 1,000 at a time, of the kinds a match scene
// runs (transform moves and scales, value tweens with a callback, colour
// fades, shakes), each looping so none completes during the measurement.
#include "platform/core/Engine.h"
#include "platform/tween/TweenEngine.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Split in quarters by the mixed benchmark: 250 objects with four tweens each (move, scale or
// shake, value, fade) give 1,000. Keep it a multiple of 4, or the per-tween figures divide by too
// many.
constexpr int kTweens = 1000;
constexpr float kFrame = 1.0f / 60.0f;

void BM_UpdateMixedTweens(benchmark::State& state) {
    pf::Engine engine;
    auto& tweens = engine.Module<pf::TweenEngine>();
    std::vector<pf::Transform*> transforms;
    for (int i = 0; i < kTweens / 4; ++i)
        transforms.push_back(&engine.CreateObject("o").GetTransform());
    // Both vectors get their full size here because the callbacks below hold references to their
    // elements; growing either one later would leave those references dangling.
    std::vector<float> values(kTweens / 4);
    std::vector<pf::Color> colors(kTweens / 4, pf::Color::White());
    for (int i = 0; i < kTweens / 4; ++i) {
        pf::Transform& t = *transforms[static_cast<std::size_t>(i)];
        // Durations run from 1.00 s at i = 0 to 3.49 s at i = 249, so the moves do not all turn
        // round in the same frame.
        tweens.Move(t, {1, 2, 3}, 1.0f + 0.01f * i).SetLoops(-1, pf::LoopMode::Yoyo);
        if (i % 2 == 0)
            tweens.Scale(t, 2.0f, 0.5f).SetLoops(-1, pf::LoopMode::Yoyo).SetEase(pf::Ease::OutBounce);
        else
            tweens.ShakeRotation(t, 2.0f, 10.0f).SetLoops(-1);
        float& v = values[static_cast<std::size_t>(i)];
        tweens.Value(0.0f, 1.0f, 0.7f, [&v](float x) { v = x; }).SetLoops(-1).SetEase(pf::Ease::InOutSine);
        pf::Color& c = colors[static_cast<std::size_t>(i)];
        // The colour's address serves as the tween's target key, while the getter and setter reach
        // the same element by reference.
        tweens
            .Fade(
                pf::TweenTarget::Key(&c), [&c] { return c; }, [&c](const pf::Color& x) { c = x; }, 0.0f, 0.4f)
            .SetLoops(-1, pf::LoopMode::Yoyo)
            .SetRealTime();
    }
    tweens.Update(kFrame, kFrame); // every tween begins
    for (auto _ : state) {
        tweens.Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
    // The rate is tweens updated per second, and the invert flag turns it into time per tween: an
    // update taking 50 µs for 1,000 tweens comes out as 50 ns.
    state.counters["ns_per_tween"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kTweens,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateMixedTweens)->Unit(benchmark::kMicrosecond);

void BM_UpdateMoves(benchmark::State& state) {
    pf::Engine engine;
    auto& tweens = engine.Module<pf::TweenEngine>();
    for (int i = 0; i < kTweens; ++i) {
        pf::Transform& t = engine.CreateObject("o").GetTransform();
        tweens.LocalMove(t, {1, 2, 3}, 1.0f).SetLoops(-1, pf::LoopMode::Yoyo);
    }
    // One update before timing keeps the work of a tween's first update out of the figures.
    tweens.Update(kFrame, kFrame);
    for (auto _ : state)
        tweens.Update(kFrame, kFrame);
    state.counters["ns_per_tween"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kTweens,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateMoves)->Unit(benchmark::kMicrosecond);

// Creating and completing: a burst of short tweens made and finished each frame.
void BM_CreateAndComplete(benchmark::State& state) {
    pf::Engine engine;
    auto& tweens = engine.Module<pf::TweenEngine>();
    pf::Transform& t = engine.CreateObject("o").GetTransform();
    int done = 0;
    for (auto _ : state) {
        // Duration 0 lets the single Update below finish the whole burst. The callbacks refer to
        // `done`, which lives outside the loop.
        for (int i = 0; i < 100; ++i)
            tweens.Scale(t, 1.5f, 0.0f).OnComplete([&done] { ++done; });
        tweens.Update(kFrame, kFrame);
    }
    benchmark::DoNotOptimize(done);
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_CreateAndComplete)->Unit(benchmark::kMicrosecond);

} // namespace
