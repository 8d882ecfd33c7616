// Write-through cost of the player's key-value store: every write is its own
// committed transaction on a database file in a temporary folder.
#include "platform/storage/SqliteKeyValueStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Owns a temporary folder and the database open in it. Each benchmark makes its own, so none sees
// keys another has written. The store can be null after construction, and the benchmarks check it
// before use.
class BenchDatabase {
public:
    BenchDatabase() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pellimor-kv-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) m_dir = pattern;
        store = pf::SqliteKeyValueStore::Open(m_dir / "player.db");
    }
    ~BenchDatabase() {
        // The database must be closed before its folder is removed, and members are otherwise
        // destroyed only after this body has run.
        store.reset();
        std::error_code error;
        std::filesystem::remove_all(m_dir, error);
    }
    std::unique_ptr<pf::SqliteKeyValueStore> store;

private:
    std::filesystem::path m_dir;
};

// Builds "stage_0" to "stage_199" for a count of 200. Callers do this before the timed loop, so
// making the strings is not measured.
std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i)
        keys.push_back("stage_" + std::to_string(i));
    return keys;
}

void BM_SqliteSetInt(benchmark::State& state) {
    BenchDatabase db;
    if (!db.store) return state.SkipWithError("cannot open the database");
    const auto keys = Keys(200);
    std::size_t i = 0;
    for (auto _ : state) {
        // The index wraps round the 200 keys while the value goes on rising: pass 200 writes 200
        // to stage_0, which held 0. A write thus brings a new value to its key.
        db.store->SetInt(keys[i % keys.size()], static_cast<int>(i));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
// Real time is used for the writes because time spent waiting on the file does not show up as CPU
// time.
BENCHMARK(BM_SqliteSetInt)->UseRealTime();

// A saved record: about 200 bytes of JSON text under one key.
void BM_SqliteSetStringRecord(benchmark::State& state) {
    BenchDatabase db;
    if (!db.store) return state.SkipWithError("cannot open the database");
    std::string record =
        R"({"Name":"Player 0000","GPGID":"","HarrowlinID":"","Level":"12","Exp":"1234",)"
        R"("ThumImgURL":"Member/Brastow","Gold":"000000","Padding":"......................."})";
    std::size_t i = 0;
    for (auto _ : state) {
        // Swaps one character for the digit i % 10, so each record differs from the one before
        // while its length stays the same.
        record[record.size() - 40] = static_cast<char>('0' + i % 10);
        db.store->SetString("PlayerInfoData", record);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteSetStringRecord)->UseRealTime();

void BM_SqliteGetInt(benchmark::State& state) {
    BenchDatabase db;
    if (!db.store) return state.SkipWithError("cannot open the database");
    const auto keys = Keys(200);
    // Every key is written before timing starts, so each timed read finds its value.
    for (std::size_t k = 0; k < keys.size(); ++k)
        db.store->SetInt(keys[k], static_cast<int>(k));
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(db.store->GetInt(keys[i++ % keys.size()]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteGetInt);

void BM_SqliteGetString(benchmark::State& state) {
    BenchDatabase db;
    if (!db.store) return state.SkipWithError("cannot open the database");
    // 200 characters, about the size of the record in the string write benchmark, so the two can
    // be compared.
    db.store->SetString("PlayerInfoData", std::string(200, 'x'));
    for (auto _ : state)
        benchmark::DoNotOptimize(db.store->GetString("PlayerInfoData"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteGetString);

// The game flushes after most saves: one write followed by a checkpoint.
void BM_SqliteSetIntThenFlush(benchmark::State& state) {
    BenchDatabase db;
    if (!db.store) return state.SkipWithError("cannot open the database");
    int i = 0;
    for (auto _ : state) {
        // The counter changes the value each pass, so every flush follows a real change. One item
        // in the result is a write and its flush together.
        db.store->SetInt("Sk_FireShoot", i++);
        db.store->Flush();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteSetIntThenFlush)->UseRealTime();

} // namespace
