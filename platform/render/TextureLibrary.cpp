#include "platform/render/TextureLibrary.h"

#include "platform/log/EngineLog.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace pf {
namespace {

constexpr std::uintmax_t kMaxFileBytes = 64u << 20;
constexpr const char* kExtensions[] = {".png", ".jpg", ".jpeg", ".tga", ".bmp"};

bool SafeRelative(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos ||
        path.find('\\') != std::string_view::npos)
        return false;
    const std::filesystem::path p(path);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

} // namespace

TextureLibrary::TextureLibrary(Engine&) : m_Root(std::filesystem::path(PELLIMOR_SOURCE_DIR) / "assets") {}

void TextureLibrary::SetRoot(std::filesystem::path root) {
    m_Root = std::move(root);
    m_Cache.clear();
}

std::optional<std::filesystem::path> TextureLibrary::FindFile(std::string_view resourcePath) const {
    if (!SafeRelative(resourcePath)) return std::nullopt;
    std::error_code ec;
    for (const char* ext : kExtensions) {
        std::filesystem::path file = m_Root / std::filesystem::path(std::string(resourcePath) + ext);
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

TexturePtr TextureLibrary::Load(std::string_view resourcePath) {
    if (auto it = m_Cache.find(resourcePath); it != m_Cache.end()) return it->second;
    const std::string key(resourcePath);
    TexturePtr texture;
    if (!SafeRelative(resourcePath)) {
        EngineLog::Warning("texture path refused: " + key);
    } else if (const auto file = FindFile(resourcePath)) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(*file, ec);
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
    m_Cache.emplace(key, texture);
    return texture;
}

} // namespace pf
