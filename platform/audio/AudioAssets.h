// Sound files by resource path under the asset root: "Sound/BGM/LobbyMusic" is
// <root>/Sound/BGM/LobbyMusic.wav (or .ogg). Paths that are absolute or climb
// out of the root are refused. Owned by the engine next to its audio device.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/AssetPath.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace pf {

class AudioAssets {
public:
    AudioAssets(AudioDevice& device, std::filesystem::path root);

    // The clip at a resource path (no extension); nullptr when there is no such
    // sound. Loaded anew on each call, as the game does not cache music.
    AudioClipPtr LoadClip(std::string_view resourcePath) const;
    // Which file a resource path names, if one exists.
    std::optional<std::filesystem::path> FindFile(std::string_view resourcePath) const;

    AudioDevice& Device() const { return *m_Device; }
    const std::filesystem::path& Root() const { return m_Root; }

private:
    AudioDevice* m_Device;
    std::filesystem::path m_Root;
};

} // namespace pf
