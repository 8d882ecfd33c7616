// Start-up load of every player record with a full 1,000-stage star record, and
// the encode and decode of that star record. Aim: the whole load within 5 ms.
#include "data/PlayerDataStore.h"
#include "foundation/csUtil.h"
#include "platform/format/JsonCompressed.h"
#include "platform/math/Random.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/storage/SqliteKeyValueStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Saved data of a player who has cleared all 1,000 stages.
void FillFullPlayer(pf::KeyValueStore& kv) {
    // The fixed seed makes every run start from the same data.
    pf::Random random(7);
    PlayerDataStore store(kv, random);
    store.InitSettingPlayerDataManager();
    // Stars cycle 1, 2, 3 with the id: stage 0 gets 1, stage 5 gets 3. The record is then saved by
    // one call after the loop.
    for (int id = 0; id < 1000; ++id)
        store.SetStageStarCount(id, 1 + id % 3, false);
    store.SavePlayerStageCompleteInfo();
    // Stages 10, 20 and so on up to 990, which makes 99 bonus checks.
    for (int stage = 10; stage < 1000; stage += 10)
        store.SetBonusCheck(stage, false);
    store.SaveBonusData(true);
    store.AddNSubGold(123456, true);
    store.AddEXP(98765, true);
    store.m_PlayerExtendData.SetSelectLastStageIndex(999);
    store.SavePlayerExtendData(true);
    // These 200 records go straight to the key-value store, past PlayerDataStore, each with the
    // same piece of text five times over.
    for (int group = 0; group < 200; ++group)
        kv.SetString("stage_" + std::to_string(group), "1<i>1<i>1<i>1<i>1<i>");
}

// Repeats the star pattern of FillFullPlayer without a store behind it, so the encode and decode
// runs work on the same star counts as the start-up loads.
PlayerStageCompleteInfoData FullStars() {
    PlayerStageCompleteInfoData stars;
    for (int id = 0; id < 1000; ++id)
        stars.SetStageInfoDataAt(id, 1 + id % 3);
    return stars;
}

void BM_StartupLoadMemoryStore(benchmark::State& state) {
    pf::MemoryKeyValueStore kv;
    FillFullPlayer(kv);
    pf::Random random(1);
    for (auto _ : state) {
        // A new PlayerDataStore each pass makes the load start from nothing, while kv stays
        // filled. Its construction and destruction are timed too.
        PlayerDataStore store(kv, random);
        store.InitSettingPlayerDataManager();
        benchmark::DoNotOptimize(store.GetStageStarCount(999));
    }
}
BENCHMARK(BM_StartupLoadMemoryStore)->Unit(benchmark::kMicrosecond);

// Opening the database file and loading every record, as a start of the game does.
void BM_StartupOpenAndLoadSqlite(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "pellimor-data-bench-XXXXXX").string();
    // mkdtemp writes the folder's real name over the X characters, so from here on pattern is the
    // path of the new folder.
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    std::filesystem::path file = std::filesystem::path(pattern) / "player.db";
    {
        // The filling connection lives in its own scope, so it is closed before the timed loop
        // opens the same file.
        auto kv = pf::SqliteKeyValueStore::Open(file);
        FillFullPlayer(*kv);
        kv->Flush();
    }
    pf::Random random(1);
    for (auto _ : state) {
        // Opening and closing the file both fall inside the timing. The store is declared after kv
        // because it works on it, and so it is destroyed first.
        auto kv = pf::SqliteKeyValueStore::Open(file);
        PlayerDataStore store(*kv, random);
        store.InitSettingPlayerDataManager();
        benchmark::DoNotOptimize(store.GetStageStarCount(999));
    }
    std::error_code error;
    // The error_code form reports a failed removal without throwing, and the result is ignored
    // because the measurements are already done.
    std::filesystem::remove_all(pattern, error);
}
BENCHMARK(BM_StartupOpenAndLoadSqlite)->Unit(benchmark::kMicrosecond);

void BM_EncodeStars(benchmark::State& state) {
    PlayerStageCompleteInfoData stars = FullStars();
    std::size_t size = 0;
    for (auto _ : state) {
        // GetJson is called inside the loop, so building the JSON tree counts as part of the
        // encoding.
        std::string text = pf::WriteJsonCompressed(stars.GetJson());
        size = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["text_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_EncodeStars)->Unit(benchmark::kMicrosecond);

void BM_DecodeStars(benchmark::State& state) {
    std::string text = pf::WriteJsonCompressed(FullStars().GetJson());
    for (auto _ : state) {
        pf::JsonReadResult read = pf::ReadJsonCompressed(text);
        // Each pass parses into an empty record, so no stars from the pass before are there to be
        // overwritten.
        PlayerStageCompleteInfoData stars;
        ParserResult result = stars.ParserJson(*read.node);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_DecodeStars)->Unit(benchmark::kMicrosecond);

} // namespace
