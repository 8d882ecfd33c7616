/*
 * Load tries the cache, then the path check, file search, size limit and decoder in turn. A
 * failure at one of these steps leaves the texture null and ends in a placeholder, so callers get
 * a picture either way.
 */
#include "platform/render/TextureLibrary.h"

#include "platform/core/AssetPath.h"
#include "platform/log/EngineLog.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace pf {
namespace {

// 64 MiB, or 67,108,864 bytes, checked before the file is read into memory.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

} // namespace

TextureLibrary::TextureLibrary(Engine&) : m_Root(DefaultAssetRoot()) {}

void TextureLibrary::SetRoot(std::filesystem::path root) {
    m_Root = std::move(root);
    // Keys don't include the root, so old entries would answer for files under the new one.
    // Textures already handed out live on through their shared pointers.
    m_Cache.clear();
}

std::optional<std::filesystem::path> TextureLibrary::FindFile(std::string_view resourcePath) const {
    return FindAssetFile(m_Root, resourcePath, {".png", ".jpg", ".jpeg", ".tga", ".bmp"});
}

TexturePtr TextureLibrary::Load(std::string_view resourcePath) {
    if (auto it = m_Cache.find(resourcePath); it != m_Cache.end()) return it->second;
    const std::string key(resourcePath);
    TexturePtr texture;
    if (!IsSafeAssetPath(resourcePath)) {
        EngineLog::Warning("texture path refused: " + key);
    } else if (const auto file = FindFile(resourcePath)) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(*file, ec);
        // The error code is tested first, since the size means nothing after a failure.
        if (ec || size > kMaxFileBytes) {
            EngineLog::Warning("texture file unreadable or too large: " + file->string());
        } else {
            std::ifstream in(*file, std::ios::binary);
            std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                            std::istreambuf_iterator<char>());
            texture = Texture::Decode(key, bytes);
        }
    }
    if (!texture) texture = Texture::Placeholder(key);
    // Placeholders are cached too: a file added later isn't noticed until SetRoot empties the
    // cache.
    m_Cache.emplace(key, texture);
    return texture;
}

} // namespace pf
