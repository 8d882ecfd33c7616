// Where the player's data lives: the --data-dir argument when given, else
// $PELLIMOR_DATA_DIR, else $XDG_DATA_HOME/pellimor, else ~/.local/share/pellimor.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pf {

// The value of "--data-dir DIR" or "--data-dir=DIR" among the program arguments.
std::optional<std::string> FindDataDirArgument(int argc, const char* const* argv);

// The folder by the order above; empty when not even a home folder is known.
std::filesystem::path ResolveDataDirectory(std::optional<std::string_view> override = std::nullopt);

// Resolves the folder and creates it; empty (with a log line) when that fails.
std::filesystem::path CreateDataDirectory(std::optional<std::string_view> override = std::nullopt);

} // namespace pf
