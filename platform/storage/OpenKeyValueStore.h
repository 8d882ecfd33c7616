// The one way the game gets its key-value store: the SQLite store when it can
// be opened, else a memory store for this run (with an error line).
#pragma once

#include "platform/storage/KeyValueStore.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace pf {

// File name of the player's database inside the data folder.
inline constexpr std::string_view kPlayerStoreFileName = "player.db";

// Never null.
std::unique_ptr<KeyValueStore> OpenKeyValueStore(const std::filesystem::path& file);

// The player's store in the data folder (see DataDirectory.h); never null.
std::unique_ptr<KeyValueStore>
OpenPlayerStore(std::optional<std::string_view> dataDirOverride = std::nullopt);

} // namespace pf
