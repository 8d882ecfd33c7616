/*
 * Turns a resource path into a file under the root, then has the device decode that file into a
 * shared clip.
 */
#include "platform/audio/AudioAssets.h"

namespace pf {

AudioAssets::AudioAssets(AudioDevice& device, std::filesystem::path root)
    : m_Device(&device), m_Root(std::move(root)) {}

std::optional<std::filesystem::path> AudioAssets::FindFile(std::string_view resourcePath) const {
    if (!ResolveAssetPath(m_Root, resourcePath)) return std::nullopt; // logs the refusal
    return FindAssetFile(m_Root, resourcePath, {".wav", ".ogg"});
}

AudioClipPtr AudioAssets::LoadClip(std::string_view resourcePath) const {
    const auto file = FindFile(resourcePath);
    if (!file) return nullptr;
    const ClipId id = m_Device->LoadClip(*file);
    // An id of 0 stays out of AudioClip, which treats its id as a loaded clip to free.
    if (id == 0) return nullptr;
    return std::make_shared<AudioClip>(*m_Device, id, file->stem().string());
}

} // namespace pf
