/*
 * Chooses between the database store and the memory store, so callers work with one interface
 * either way. OpenPlayerStore finds the folder and passes the full path to OpenKeyValueStore.
 */
#include "platform/storage/OpenKeyValueStore.h"

#include "platform/log/EngineLog.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/storage/SqliteKeyValueStore.h"

namespace pf {
namespace {

std::unique_ptr<KeyValueStore> MemoryFallback(std::string_view where) {
    EngineLog::Error("Player data is kept in memory only for this run and will not be saved (" +
                     std::string(where) + ")");
    return std::make_unique<MemoryKeyValueStore>();
}

} // namespace

std::unique_ptr<KeyValueStore> OpenKeyValueStore(const std::filesystem::path& file) {
    if (auto store = SqliteKeyValueStore::Open(file)) return store;
    return MemoryFallback("\"" + file.string() + "\" could not be opened");
}

std::unique_ptr<KeyValueStore> OpenPlayerStore(std::optional<std::string_view> dataDirOverride) {
    const std::filesystem::path dir = CreateDataDirectory(dataDirOverride);
    // Without this check the path would be just the file name, and the database would land in the
    // current working directory.
    if (dir.empty()) return MemoryFallback("no data folder");
    return OpenKeyValueStore(dir / kPlayerStoreFileName);
}

} // namespace pf
