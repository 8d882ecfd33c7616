// Files under the asset root by resource path ("Sound/BGM/LobbyMusic",
// "Numbers/number7"). A path that is empty, absolute, holds a backslash or a
// NUL, or climbs out of the root with ".." is refused, so data can never name
// a file outside the assets.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace pf {

// <source tree>/assets; the executable may pass its own root instead.
std::filesystem::path DefaultAssetRoot();

bool IsSafeAssetPath(std::string_view relative);

// root/relative when the path is safe; nullopt (and a warning line) otherwise.
std::optional<std::filesystem::path> ResolveAssetPath(const std::filesystem::path& root,
                                                      std::string_view relative);

// The first existing regular file root/relative + extension, in the order given.
std::optional<std::filesystem::path> FindAssetFile(const std::filesystem::path& root,
                                                   std::string_view relative,
                                                   std::initializer_list<const char*> extensions);

} // namespace pf
