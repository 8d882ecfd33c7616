// Frame overhead of idle components: the cost the engine adds per component
// per frame when the component does nothing.
#include "platform/core/Engine.h"

#include <benchmark/benchmark.h>

namespace {

class Idle : public pf::Component {};

void BM_IdleComponentsFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    pf::Engine engine;
    engine.Clock().SetFixedDeltaTime(0.008f);
    for (int i = 0; i < count; ++i)
        engine.CreateObject("idle").Add<Idle>();
    engine.Frame(0.f);
    for (auto _ : state)
        engine.Frame(1.f / 45.f); // two or three physics steps a frame, as in play
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Objects carry a transform and one idle component each.
    state.SetLabel(std::to_string(count) + " objects");
}
BENCHMARK(BM_IdleComponentsFrame)->Arg(1000);

} // namespace
