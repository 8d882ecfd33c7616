// Applying a bundle read from any byte form: either it is refused and nothing
// in the store changes, or it is applied whole and the gold is in range.
#include "data/CloudBundle.h"
#include "data/PlayerDataStore.h"
#include "platform/format/JsonBytes.h"
#include "platform/math/Random.h"
#include "platform/storage/MemoryKeyValueStore.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Counts writes so a refused bundle can be shown to write nothing.
class CountingStore final : public pf::KeyValueStore {
public:
    std::string GetString(std::string_view k, std::string_view f = "") const override {
        return m.GetString(k, f);
    }
    int GetInt(std::string_view k, int f = 0) const override { return m.GetInt(k, f); }
    void SetString(std::string_view k, std::string_view v) override { ++writes, m.SetString(k, v); }
    void SetInt(std::string_view k, int v) override { ++writes, m.SetInt(k, v); }
    bool HasKey(std::string_view k) const override { return m.HasKey(k); }
    void DeleteKey(std::string_view k) override { ++writes, m.DeleteKey(k); }
    void DeleteAll() override { ++writes, m.DeleteAll(); }
    void Flush() override {}
    pf::MemoryKeyValueStore m;
    int writes = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pf::JsonReadLimits limits;
    limits.maxDepth = CloudBundleLimits::kMaxDepth;
    limits.maxNodes = CloudBundleLimits::kMaxNodes;
    pf::JsonReadResult read = pf::ReadJsonBytes({data, size}, limits);
    if (!read.Ok()) return 0;
    CountingStore kv;
    pf::Random random(1);
    PlayerDataStore store(kv, random);
    store.InitSettingPlayerDataManager();
    kv.writes = 0;
    ParserResult result = store.ParserPlayerAllGoogleData(*read.node, true);
    if (!result.Ok() && kv.writes != 0) std::abort();
    int gold = store.m_PlayerInfoData.Gold;
    if (gold < 0 || gold > PlayerInfoData::kMaxGold) std::abort();
    return 0;
}
