// A frame of the match drawn offscreen at 540 x 960: game logic, physics steps
// and the whole picture (3D pitch with the ball in flight and its trail, a
// heads-up interface with texts), waiting for the GPU to finish. With the
// offscreen driver the GPU is Mesa's software rasterizer, so the CPU column
// counts every thread of the process (the rasterizer's too) and Time is the
// wall clock. The aggregates include the median.
#include "frontend/FrontEnd.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/pitch/MatchPitch.h"
#include "scene/pitch/PitchDimensions.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kFrame = 1.f / 45.f;

pf::SceneObject& Rect(pf::Engine& e, const char* name, pf::Transform* parent, pf::Vector2 at,
                      pf::Vector2 size) {
    auto& o = e.CreateObject(name, parent, std::make_unique<pf::RectTransform>());
    auto& rt = static_cast<pf::RectTransform&>(o.GetTransform());
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(at);
    return o;
}

// A top bar and a few counters, as the match shows over the pitch.
void BuildHud(pf::Engine& e) {
    auto& canvas = e.CreateObject("Hud", nullptr, std::make_unique<pf::RectTransform>());
    canvas.Add<pf::Canvas>();
    auto* root = &canvas.GetTransform();
    Rect(e, "TopBar", root, {0.f, 440.f}, {540.f, 80.f}).Add<pf::Image>().SetColor({0.f, 0.f, 0.f, 0.5f});
    const char* labels[] = {"Stage 12", "Score 2400", "Gold 350", "Shots 3"};
    for (int i = 0; i < 4; ++i) {
        auto& t = Rect(e, labels[i], root, {-200.f + 130.f * static_cast<float>(i), 440.f}, {130.f, 60.f})
                      .Add<pf::Text>();
        t.SetText(labels[i]);
        t.SetFontSize(24);
        t.SetAlignment(pf::Text::Anchor::MiddleCenter);
    }
    Rect(e, "Pause", root, {230.f, -420.f}, {64.f, 64.f}).Add<pf::Image>().SetColor({1.f, 1.f, 1.f, 0.8f});
}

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
    pitch::MatchPitch m = pitch::BuildMatchPitch(engine);
    m.ballTrail->SetTime(0.4f);
    BuildHud(engine);
    engine.RunFrames(2, kFrame);
    int frame = 0;
    for (auto _ : state) {
        // The ball is always in flight: back on the spot and kicked every second.
        if (frame++ % 45 == 0) {
            m.ball->GetTransform().SetPosition(pitch::ball::kStartSpot);
            m.ballBody->SetVelocity({0.8f, 5.f, 22.f});
        }
        engine.Frame(kFrame);
        frontEnd->Finish();
    }
    state.counters["batch_calls"] = frontEnd->LastBatchCalls();
}
BENCHMARK(BM_FrontendFrame_Match)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

} // namespace
