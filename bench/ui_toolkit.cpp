// Interface costs per frame: shaping and measuring texts of the interface
// languages (a dialog message, a wrapped message), finding the top-most element
// under the pointer on a busy screen, and a full click through it. Aim: a
// dialog's text measured well under 1 ms; a pointer hit under 0.1 ms.
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextShaper.h"
#include "platform/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

const char* kTexts[] = {
    "You do not have enough gold. Go to the gold shop?", "골드가 부족합니다. 골드 상점으로 이동하시겠습니까?",
    "ゴールドが足りません。ゴールドショップへ移動しますか?", "ทองไม่พอ ต้องการไปที่ร้านค้าทองหรือไม่",
    "Không đủ vàng. Bạn có muốn đến cửa hàng vàng không?"};

void BM_LayoutText(benchmark::State& state) {
    const pf::Font& font = pf::FontLibrary::Default();
    const char* text = kTexts[state.range(0)];
    pf::TextLayoutSettings settings;
    settings.fontSize = 25;
    settings.maxWidth = static_cast<float>(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(pf::LayoutText(font, text, settings));
    state.SetLabel(state.range(1) > 0 ? "wrapped at 400" : "one line");
}
BENCHMARK(BM_LayoutText)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 400}});

struct BusyScreen {
    pf::Engine engine;
    int clicks = 0;
    BusyScreen() {
        engine.Module<pf::UiSystem>().SetScreenSize({720, 1280});
        auto& canvas = engine.CreateObject("Canvas", nullptr, std::make_unique<pf::RectTransform>());
        canvas.Add<pf::Canvas>();
        // 300 buttons in a 15 x 20 grid, the target in the middle of the pile.
        for (int i = 0; i < 300; ++i) {
            auto& o = engine.CreateObject("B" + std::to_string(i), &canvas.GetTransform(),
                                          std::make_unique<pf::RectTransform>());
            auto& rt = static_cast<pf::RectTransform&>(o.GetTransform());
            rt.SetSizeDelta({44, 60});
            rt.SetAnchoredPosition({-330.f + 47.f * (i % 15), -600.f + 63.f * static_cast<float>(i / 15)});
            o.Add<pf::Image>();
            o.Add<pf::Button>().OnClick() += pf::Delegate<void()>::Lambda([this] { ++clicks; });
        }
    }
};

void BM_RaycastBusyScreen(benchmark::State& state) {
    BusyScreen s;
    auto& ui = s.engine.Module<pf::UiSystem>();
    for (auto _ : state)
        benchmark::DoNotOptimize(ui.Raycast({360, 640}));
}
BENCHMARK(BM_RaycastBusyScreen);

void BM_ClickBusyScreen(benchmark::State& state) {
    BusyScreen s;
    auto& ui = s.engine.Module<pf::UiSystem>();
    for (auto _ : state)
        ui.Click(pf::Vector2{360, 640});
    benchmark::DoNotOptimize(s.clicks);
}
BENCHMARK(BM_ClickBusyScreen);

} // namespace

namespace {
void BM_DrawListBusyScreen(benchmark::State& state) {
    BusyScreen s;
    auto& ui = s.engine.Module<pf::UiSystem>();
    for (auto _ : state)
        benchmark::DoNotOptimize(ui.DrawList());
}
BENCHMARK(BM_DrawListBusyScreen);
} // namespace
