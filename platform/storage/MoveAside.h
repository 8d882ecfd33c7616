// Moving a broken database out of the way, keeping it for inspection.
#pragma once

#include <filesystem>
#include <optional>

namespace pf {

// Renames `file` to "<file>.corrupt-<UTC timestamp>" (with a counter when that
// name is taken) and does the same for its "-wal" and "-shm" companions, so a
// stale journal can never be replayed into the fresh database. Returns the new
// name of `file`, or nothing when it could not be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file);

} // namespace pf
