/*
 * Picks the data folder by trying its sources in a fixed order, and creates it on request.
 * FindDataDirArgument reads only the program arguments, and its result can be handed on as the
 * override of the other two functions. ResolveDataDirectory builds a path without touching the
 * disk, while CreateDataDirectory calls it and then makes the folder. Having no folder is reported
 * as an empty path, so callers must test for that.
 */
#include "platform/storage/DataDirectory.h"

#include "platform/log/EngineLog.h"

#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace pf {
namespace {

constexpr std::string_view kArgument = "--data-dir";

// Empty variables count as unset, as the XDG rules ask.
std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

std::optional<std::filesystem::path> HomeDirectory() {
    if (auto home = Environment("HOME")) return std::filesystem::path(*home);
    // The entry lies in storage that a later getpwuid call may overwrite, so pw_dir is copied into
    // a path at once.
    if (const passwd* entry = getpwuid(getuid());
        entry != nullptr && entry->pw_dir != nullptr && *entry->pw_dir)
        return std::filesystem::path(entry->pw_dir);
    return std::nullopt;
}

} // namespace

// The last occurrence wins: "--data-dir a --data-dir=b" yields "b".
std::optional<std::string> FindDataDirArgument(int argc, const char* const* argv) {
    std::optional<std::string> found;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i] != nullptr ? argv[i] : "";
        if (arg == kArgument) {
            if (i + 1 >= argc || argv[i + 1] == nullptr) {
                EngineLog::Warning("--data-dir needs a folder; ignoring it");
                break;
            }
            // Stepping over the value keeps it from being read as an option itself.
            found = argv[++i];
        } else if (arg.size() > kArgument.size() && arg.substr(0, kArgument.size()) == kArgument &&
                   arg[kArgument.size()] == '=') {
            // The name has 10 characters, so in "--data-dir=/x" the value starts at index 11.
            // Requiring the '=' keeps "--data-directory" from matching.
            found = std::string(arg.substr(kArgument.size() + 1));
        }
    }
    if (found && found->empty()) return std::nullopt;
    return found;
}

std::filesystem::path ResolveDataDirectory(std::optional<std::string_view> override) {
    if (override && !override->empty()) return std::filesystem::path(*override);
    if (auto dir = Environment("PELLIMOR_DATA_DIR")) return std::filesystem::path(*dir);
    // A relative XDG_DATA_HOME is invalid and is ignored, as the XDG rules ask.
    if (auto xdg = Environment("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute())
        return std::filesystem::path(*xdg) / "pellimor";
    if (auto home = HomeDirectory()) return *home / ".local" / "share" / "pellimor";
    return {};
}

std::filesystem::path CreateDataDirectory(std::optional<std::string_view> override) {
    std::filesystem::path dir = ResolveDataDirectory(override);
    if (dir.empty()) {
        EngineLog::Error(
            "No data folder: neither --data-dir, PELLIMOR_DATA_DIR, XDG_DATA_HOME nor a home folder "
            "is set");
        return {};
    }
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    // A path that exists as something other than a folder must fail too, so the result is checked
    // as well as the error.
    if (error || !std::filesystem::is_directory(dir, error)) {
        EngineLog::Error("Cannot create data folder \"" + dir.string() +
                         "\": " + (error ? error.message() : std::string("not a folder")));
        return {};
    }
    return dir;
}

} // namespace pf
