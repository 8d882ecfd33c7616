/*
 * Renames a database file and its journal companions under one shared suffix, so that the set
 * stays recognisable as belonging together. MoveAside first asks FreeSuffix for a suffix unused by
 * all three names, then renames the main file, and only then the companions. Errors are logged
 * here and reported as an empty result.
 */
#include "platform/storage/MoveAside.h"

#include "platform/log/EngineLog.h"

#include <chrono>
#include <ctime>
#include <string>
#include <system_error>

namespace pf {
namespace {

std::string UtcTimestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

// The link itself is examined, not its target, so a dangling symlink still counts as a taken name.
bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found &&
           !error;
}

// One suffix for the whole set, free for the main file and both companions.
std::optional<std::string> FreeSuffix(const std::filesystem::path& file) {
    const std::string base = ".corrupt-" + UtcTimestamp();
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        // The first try has no counter; the second ends in "-2" and the last in "-1000".
        std::string suffix = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        const std::string name = file.string();
        if (!Exists(name + suffix) && !Exists(name + "-wal" + suffix) && !Exists(name + "-shm" + suffix))
            return suffix;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file) {
    const auto suffix = FreeSuffix(file);
    if (!suffix) {
        EngineLog::Error("Cannot find a free name to move \"" + file.string() + "\" aside");
        return std::nullopt;
    }
    const std::filesystem::path target = file.string() + *suffix;
    std::error_code error;
    // The main file goes first: if this fails, nothing has been renamed and the set is still
    // whole.
    std::filesystem::rename(file, target, error);
    if (error) {
        EngineLog::Error("Cannot move \"" + file.string() + "\" aside: " + error.message());
        return std::nullopt;
    }
    for (const char* companion : {"-wal", "-shm"}) {
        const std::filesystem::path from = file.string() + companion;
        if (!Exists(from)) continue;
        std::filesystem::rename(from, from.string() + *suffix, error);
        if (!error) continue;
        // The main file is gone already; a journal left behind must not survive either.
        std::filesystem::remove_all(from, error);
        // The error now belongs to the removal, not to the failed rename. Failing here returns no
        // path although the main file already has its new name.
        if (error) {
            EngineLog::Error("Cannot move or remove \"" + from.string() + "\": " + error.message());
            return std::nullopt;
        }
    }
    return target;
}

} // namespace pf
