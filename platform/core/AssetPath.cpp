/*
 * Turns resource paths into file paths below a root, after one shared check of the text.
 * ResolveAssetPath only joins the two parts and does not look at the disk, while FindAssetFile
 * tries a list of extensions and needs a file to exist.
 */
#include "platform/core/AssetPath.h"

#include "platform/log/EngineLog.h"

#include <string>
#include <system_error>

namespace pf {

std::filesystem::path DefaultAssetRoot() {
    return std::filesystem::path(PELLIMOR_SOURCE_DIR) / "assets";
}

bool IsSafeAssetPath(std::string_view relative) {
    if (relative.empty() || relative.find('\0') != std::string_view::npos ||
        relative.find('\\') != std::string_view::npos)
        return false;
    const std::filesystem::path p{std::string(relative)};
    if (p.has_root_name() || p.has_root_directory()) return false;
    // Compared part by part, so "a/../b" is refused but a name such as "a..b" passes.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

std::optional<std::filesystem::path> ResolveAssetPath(const std::filesystem::path& root,
                                                      std::string_view relative) {
    if (!IsSafeAssetPath(relative)) {
        EngineLog::Warning("refused asset path \"" + std::string(relative) + "\"");
        return std::nullopt;
    }
    return root / std::filesystem::path{std::string(relative)};
}

std::optional<std::filesystem::path> FindAssetFile(const std::filesystem::path& root,
                                                   std::string_view relative,
                                                   std::initializer_list<const char*> extensions) {
    if (!IsSafeAssetPath(relative)) return std::nullopt;
    const std::filesystem::path base = root / std::filesystem::path{std::string(relative)};
    std::error_code ec;
    for (const char* ext : extensions) {
        std::filesystem::path file = base;
        // Appends to the file name without a separator, so the extension must bring its own dot:
        // "number7" and ".png" give "number7.png". A lookup error counts as no match, and the next
        // extension is tried.
        file += ext;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

} // namespace pf
