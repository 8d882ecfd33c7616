// One physics step of the whole match area with the ball in flight: the grass,
// goal frame, nets, fences, a wall of five men and the keeper, the ball kicked
// at the goal and kicked again every 100 steps so it is always flying.
#include "scene/pitch/MatchPitch.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kStep = 0.008f;

struct Match {
    pf::Engine engine;
    pitch::MatchPitch pitch = pitch::BuildMatchPitch(engine);
    pf::PhysicsWorld& physics = engine.Module<pf::PhysicsWorld>();

    Match() {
        // A wall of five, as the wall builds it 11 m in front of the ball.
        for (std::size_t i = 0; i < pitch.wallMen.size(); ++i) {
            pitch.wallMen[i].root->GetTransform().SetPosition(
                {-1.f + 0.5f * static_cast<float>(i), 0.f, -11.f});
            pitch.wallMen[i].root->SetActive(true);
        }
        pitch.ballBody->SetMaxAngularVelocity(9999.f);
        Kick();
        physics.Simulate(kStep); // everything joins the world
    }

    void Kick() {
        pitch.ball->GetTransform().SetPosition({0.f, 0.16f, -22.f});
        pitch.ballBody->SetVelocity({1.5f, 7.f, 25.f});
        pitch.ballBody->SetAngularVelocity({0.f, 8.f, 0.f});
    }
};

void BM_PhysicsStepBallInFlight(benchmark::State& state) {
    Match m;
    int steps = 0;
    for (auto _ : state) {
        if (++steps == 100) { // about 0.8 s: over the wall and at the goal
            steps = 0;
            m.Kick();
        }
        m.physics.Simulate(kStep);
    }
    state.counters["objects"] = m.physics.ObjectCount();
}
BENCHMARK(BM_PhysicsStepBallInFlight)->Unit(benchmark::kMicrosecond);

// The same through the engine's frame, one fixed step a frame, to show the
// cost around the step (hooks, input, the rest of the frame).
void BM_EngineFrameWithOneStep(benchmark::State& state) {
    Match m;
    m.engine.Clock().SetFixedDeltaTime(kStep);
    int steps = 0;
    for (auto _ : state) {
        if (++steps == 100) {
            steps = 0;
            m.Kick();
        }
        m.engine.Frame(kStep);
    }
}
BENCHMARK(BM_EngineFrameWithOneStep)->Unit(benchmark::kMicrosecond);

} // namespace
