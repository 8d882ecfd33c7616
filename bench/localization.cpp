// Costs of the text lookups that screens make when they open or the language
// changes: loading the table at start, a lookup, a formatted lookup, and a
// switch that refreshes many labels.
#include "platform/localization/Localization.h"
#include "platform/core/Engine.h"
#include "platform/localization/TableLocalizationStore.h"
#include "services/language/LanguageM.h"
#include "services/language/SmartString.h"

#include <benchmark/benchmark.h>

namespace {

std::string TablePath() {
    return pf::SourceAssetsDirectory() + "/" + pf::kLocalizationTableAsset;
}

void BM_LoadTable(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(pf::LocalizationTable::FromFile(TablePath()));
}
BENCHMARK(BM_LoadTable);

void BM_GetTextValue(benchmark::State& state) {
    pf::Engine engine;
    pf::Localization::Current()->SetLanguage("th-TH");
    for (auto _ : state)
        benchmark::DoNotOptimize(LanguageM::GetTextValue("U_골을 넣으세요"));
}
BENCHMARK(BM_GetTextValue);

void BM_SmartStringFormat(benchmark::State& state) {
    pf::Engine engine;
    pf::Localization::Current()->SetLanguage("ko");
    int stage = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(SmartString::Format("STAGE {0}", ++stage));
}
BENCHMARK(BM_SmartStringFormat);

// A language switch with 200 labels listening, each looking its text up again.
void BM_SwitchWithLabels(benchmark::State& state) {
    pf::Engine engine;
    pf::LocalizationStore* store = pf::Localization::Current();
    std::vector<std::string> labels(200);
    for (std::string& label : labels)
        store->LanguageChanged +=
            pf::Delegate<void()>::Lambda([&label] { label = LanguageM::GetTextValue("U_점수"); });
    const char* codes[] = {"en", "ja"};
    int i = 0;
    for (auto _ : state)
        store->SetLanguage(codes[++i % 2]);
}
BENCHMARK(BM_SwitchWithLabels);

} // namespace
