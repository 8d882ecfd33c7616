// Costs of the goal targets' per-step work: the swept gate test that runs for
// every gate in play on every physics step of a kick, and the drift step the
// ring and the icon run once per drawn frame.
#include "platform/core/Engine.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "play/paths/GateSweep.h"
#include "play/targets/GoalFace.h"
#include "play/targets/TargetDrift.h"

#include <benchmark/benchmark.h>

namespace {

void BM_GateSweepFourGates(benchmark::State& state) {
    pf::Engine engine;
    pf::SceneObject& shape = engine.CreateObject("shape");
    shape.GetTransform().SetLocalRotation(pf::Quaternion::Euler(0.f, 20.f, 0.f));
    shape.GetTransform().SetLocalScale({1.f, 1.f, 1.2f});
    std::vector<pf::BoxCollider*> gates;
    for (int i = 0; i < 4; ++i) {
        pf::SceneObject& g = engine.CreateObject("gate", &shape.GetTransform());
        g.GetTransform().SetLocalPosition({0.f, 1.5f, -16.f + 4.f * static_cast<float>(i)});
        auto& box = g.Add<pf::BoxCollider>();
        box.SetSize({2.4f, 1.8f, 0.3f});
        gates.push_back(&box);
    }
    pf::Vector3 a{0.f, 1.f, -20.f};
    const pf::Vector3 step{0.02f, 0.01f, 0.2f};
    for (auto _ : state) {
        const pf::Vector3 b = a + step;
        int touched = 0;
        for (const pf::BoxCollider* box : gates)
            touched += goalpath::BallSweepTouches(*box, a, b, 0.11f);
        benchmark::DoNotOptimize(touched);
        a = b.z > 0.f ? pf::Vector3{0.f, 1.f, -20.f} : b;
    }
}
BENCHMARK(BM_GateSweepFourGates);

void BM_TargetDriftStep(benchmark::State& state) {
    targets::DriftState s;
    const pf::Vector2 hi = targets::OffsetAtRightTop(1.f);
    for (auto _ : state) {
        targets::StepDrift(s, {0.4f, 0.3f}, {-1.3f, 0.f}, 0.005f, targets::kOffsetAtLeftBottom, hi);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_TargetDriftStep);

} // namespace
