// Textures by resource path, as the game asks for them ("Numbers/number7"):
// the file <root>/<path>.png (or .jpg, .jpeg, .tga, .bmp) decoded once and
// shared; a placeholder picture when there is no such file. Paths that are
// absolute or climb out of the root are refused (logged) and also get a
// placeholder. An engine module, so every scene shares one cache.
#pragma once

#include "platform/core/EngineModule.h"
#include "platform/render/Texture.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pf {

class Engine;

class TextureLibrary : public EngineModule {
public:
    explicit TextureLibrary(Engine& engine);

    const std::filesystem::path& Root() const { return m_Root; }
    // Also forgets what was loaded from the old root.
    void SetRoot(std::filesystem::path root);

    TexturePtr Load(std::string_view resourcePath);
    // The file a resource path names, when one exists.
    std::optional<std::filesystem::path> FindFile(std::string_view resourcePath) const;
    std::size_t CachedCount() const { return m_Cache.size(); }

private:
    std::filesystem::path m_Root;
    std::map<std::string, TexturePtr, std::less<>> m_Cache;
};

} // namespace pf
