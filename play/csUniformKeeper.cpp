/*
 * Puts resource textures on the main texture slot of a renderer's shared material, either the one
 * at a set path or the pictures of a folder in turn. LoadAllTextures rebuilds the list and the
 * cursor, then lets NextTexture show the first entry. NextTexture works only from that list and
 * cursor, so it does nothing until the list has been filled.
 */
#include "play/csUniformKeeper.h"

#include "platform/core/Engine.h"
#include "platform/log/EngineLog.h"
#include "platform/render/TextureLibrary.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

bool IsPicture(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".tga" || ext == ".bmp";
}

// Judges the path by its text alone: "a/../b" is refused although it would end inside, and an
// empty folder passes and stands for the root itself.
bool StaysInside(const std::filesystem::path& folder) {
    if (folder.is_absolute() || folder.has_root_name()) return false;
    for (const auto& part : folder)
        if (part == "..") return false;
    return true;
}

} // namespace

void csUniformKeeper::Apply(const pf::TexturePtr& texture) {
    if (pf::Renderer* r = _renderer.Get())
        if (pf::MaterialPtr m = r->SharedMaterial()) m->SetMainTexture(texture);
}

void csUniformKeeper::LoadTexture() {
    Apply(GetEngine().Module<pf::TextureLibrary>().Load(_texturePath));
}

void csUniformKeeper::LoadAllTextures() {
    // Emptied before the folder is checked, so a refused folder leaves no list, while the renderer
    // keeps the texture it had.
    _textures.clear();
    m_Next = 0;
    const std::filesystem::path folder(_textureFolder);
    if (!StaysInside(folder)) {
        pf::EngineLog::Warning("csUniformKeeper: refused texture folder \"" + _textureFolder + "\"");
        return;
    }
    pf::TextureLibrary& library = GetEngine().Module<pf::TextureLibrary>();
    std::error_code error;
    std::vector<std::string> names;
    // With the error code passed in, a folder that can't be opened gives an empty run instead of
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(library.Root() / folder, error))
        if (entry.is_regular_file(error) && IsPicture(entry.path()))
            names.push_back(entry.path().stem().string());
    // Directory order is unspecified, and unique drops only neighbours, so the sort must come
    // first. Extensions are already gone: a.png and a.jpg both became "a" and load once.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (const std::string& name : names)
        _textures.push_back(library.Load((folder / name).generic_string()));
    NextTexture();
}

void csUniformKeeper::NextTexture() {
    if (_textures.empty()) return;
    // The list is public and may have shrunk since the last call; the modulo keeps the index in
    // range. With 3 textures, cursor 2 shows the third and returns to 0.
    Apply(_textures[m_Next % _textures.size()]);
    m_Next = (m_Next + 1) % _textures.size();
}
