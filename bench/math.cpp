// Costs of the math operations that run per object per frame.
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"

#include <benchmark/benchmark.h>

namespace {

void BM_EulerRoundTrip(benchmark::State& state) {
    pf::Vector3 e{10, 20, 30};
    for (auto _ : state) {
        pf::Vector3 back = pf::Quaternion::Euler(e).ToEuler();
        benchmark::DoNotOptimize(back);
        // A new angle each pass keeps the compiler from working the result out once and reusing
        // it.
        e.y += 0.5f;
    }
}
BENCHMARK(BM_EulerRoundTrip);

void BM_Slerp(benchmark::State& state) {
    pf::Quaternion a = pf::Quaternion::Euler(10, 20, 30), b = pf::Quaternion::Euler(-40, 100, 5);
    float t = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pf::Slerp(a, b, t));
        // Sweeps t from 0 in steps of 0.01 and starts again once it has passed 1, so the timing
        // covers the whole blend and not a single point.
        t = t > 1 ? 0 : t + 0.01f;
    }
}
BENCHMARK(BM_Slerp);

void BM_RotateVector(benchmark::State& state) {
    pf::Quaternion q = pf::Quaternion::Euler(10, 20, 30);
    pf::Vector3 v{1, 2, 3};
    for (auto _ : state) {
        // Each rotation takes the previous result as its input, so passes cannot overlap freely. A
        // rotation keeps the length, so v neither grows nor fades away over many passes.
        v = q * v;
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_RotateVector);

void BM_TrsAndInverse(benchmark::State& state) {
    pf::Vector3 p{1, 2, 3};
    for (auto _ : state) {
        pf::Matrix4x4 m = pf::Matrix4x4::TRS(p, pf::Quaternion::Euler(10, 20, 30), {1, 2, 3});
        benchmark::DoNotOptimize(pf::Inverse(m));
        // Moves the position so that the matrix differs from pass to pass; rotation and scale stay
        // fixed.
        p.x += 0.1f;
    }
}
BENCHMARK(BM_TrsAndInverse);

void BM_RandomRange(benchmark::State& state) {
    // A fixed seed gives the same sequence of numbers in every run.
    pf::Random r(42);
    for (auto _ : state)
        benchmark::DoNotOptimize(r.Range(0, 100));
}
BENCHMARK(BM_RandomRange);

} // namespace
