#include "platform/audio/AudioAssets.h"

#include "platform/log/EngineLog.h"

#include <string>

namespace pf {

std::filesystem::path DefaultAssetRoot() {
    return std::filesystem::path(PELLIMOR_SOURCE_DIR) / "assets";
}

std::optional<std::filesystem::path> ResolveAssetPath(const std::filesystem::path& root,
                                                      std::string_view relative) {
    const std::filesystem::path rel{std::string(relative)};
    bool safe = !relative.empty() && !rel.has_root_path() && relative.find('\0') == std::string_view::npos;
    for (const auto& part : rel) {
        if (part == "..") safe = false;
    }
    if (!safe) {
        EngineLog::Warning("audio: refused asset path \"" + std::string(relative) + "\"");
        return std::nullopt;
    }
    return root / rel;
}

AudioAssets::AudioAssets(AudioDevice& device, std::filesystem::path root)
    : m_Device(&device), m_Root(std::move(root)) {}

std::optional<std::filesystem::path> AudioAssets::FindFile(std::string_view resourcePath) const {
    const auto base = ResolveAssetPath(m_Root, resourcePath);
    if (!base) return std::nullopt;
    for (const char* ext : {".wav", ".ogg"}) {
        std::filesystem::path file = *base;
        file += ext;
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

AudioClipPtr AudioAssets::LoadClip(std::string_view resourcePath) const {
    const auto file = FindFile(resourcePath);
    if (!file) return nullptr;
    const ClipId id = m_Device->LoadClip(*file);
    if (id == 0) return nullptr;
    return std::make_shared<AudioClip>(*m_Device, id, file->stem().string());
}

} // namespace pf
