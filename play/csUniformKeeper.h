// An older keeper-kit component that nothing calls: it puts one texture, or
// every texture of a resource folder in turn, on the keeper's renderer.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

#include <string>
#include <vector>

class csUniformKeeper : public pf::Component {
public:
    pf::Handle<pf::Renderer> _renderer;
    std::string _texturePath;   // a resource path ("Uniform_Keeper/map_npck_nomal")
    std::string _textureFolder; // a resource folder ("Uniform_Keeper")
    std::vector<pf::TexturePtr> _textures;

    // The one texture on the renderer's material.
    void LoadTexture();
    // Every picture file of the folder, in name order; the first goes on the
    // renderer. A folder that is absolute or climbs out of the resources loads nothing.
    void LoadAllTextures();
    // The next loaded texture on the renderer, round the list.
    void NextTexture();

private:
    void Apply(const pf::TexturePtr& texture);
    std::size_t m_Next = 0;
};
