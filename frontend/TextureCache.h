// The GL copies of the engine's textures, uploaded on first use and freed
// once the engine lets go of the picture. Rows go up bottom first, so texture
// coordinate (0, 0) is the picture's bottom-left corner, as materials and
// sprites count.
#pragma once

#include "frontend/Gl.h"
#include "platform/render/Texture.h"

#include <memory>
#include <unordered_map>

namespace fe {

class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture's GL name; White() for a missing or empty picture.
    GLuint Get(const pf::TexturePtr& texture);
    // 1 x 1 opaque white: untextured drawing samples this.
    GLuint White() const { return m_White; }
    // A soft round spot, for particles.
    GLuint Spot() const { return m_Spot; }
    // Frees the copies of pictures nobody holds any more.
    void Collect();
    std::size_t Count() const { return m_Entries.size(); }

private:
    struct Entry {
        std::weak_ptr<const pf::Texture> source;
        GLuint id = 0;
    };
    std::unordered_map<const pf::Texture*, Entry> m_Entries;
    GLuint m_White = 0;
    GLuint m_Spot = 0;
};

// Uploads RGBA pixels (rows bottom first) into a new mipmapped, repeating texture.
GLuint UploadRgba(int width, int height, const std::uint8_t* rgba);

} // namespace fe
