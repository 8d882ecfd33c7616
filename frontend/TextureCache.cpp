/*
 * Keeps one GL texture per engine picture, keyed by the picture's address and paired with a weak
 * reference, so the cache never keeps a picture alive. Get uploads on a miss, and Collect drops
 * entries whose picture has died. Two built-in textures are made in the constructor and live as
 * long as the cache. Construction, use and destruction all need the GL context to be current.
 */
#include "frontend/TextureCache.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace fe {

GLuint UploadRgba(int width, int height, const std::uint8_t* rgba) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return id;
}

TextureCache::TextureCache() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    // UploadRgba leaves its new texture bound, so the two filter calls that follow change this
    // one.
    m_White = UploadRgba(1, 1, white);
    // One texel: nothing to filter (a software rasterizer pays for every filter step).
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    constexpr int kSpot = 32;
    std::vector<std::uint8_t> spot(kSpot * kSpot * 4, 255);
    for (int y = 0; y < kSpot; ++y)
        for (int x = 0; x < kSpot; ++x) {
            // Texel centres map to -1..1 around the middle: x = 0 gives -0.96875 and x = 31 gives
            // 0.96875.
            const float dx = (static_cast<float>(x) + 0.5f) / kSpot * 2.f - 1.f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSpot * 2.f - 1.f;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float t = d >= 1.f ? 0.f : 1.f - d;
            // Smoothstep eases the falloff at both the centre and the rim. A distance of 0.5 would
            // give t = 0.5, a = 0.5 and an alpha of 128; the corners, at distance 1 or more, get
            // 0.
            const float a = t * t * (3.f - 2.f * t);
            spot[static_cast<std::size_t>((y * kSpot + x) * 4 + 3)] =
                static_cast<std::uint8_t>(std::lround(a * 255.f));
        }
    m_Spot = UploadRgba(kSpot, kSpot, spot.data());
}

TextureCache::~TextureCache() {
    for (auto& [key, e] : m_Entries)
        glDeleteTextures(1, &e.id);
    glDeleteTextures(1, &m_White);
    glDeleteTextures(1, &m_Spot);
}

GLuint TextureCache::Get(const pf::TexturePtr& texture) {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return m_White;
    const auto w = static_cast<std::size_t>(texture->Width());
    const auto h = static_cast<std::size_t>(texture->Height());
    // The row copy below reads w * h * 4 bytes, so a shorter pixel buffer must not get past here.
    if (texture->Pixels().size() < w * h * 4) return m_White;
    auto it = m_Entries.find(texture.get());
    if (it != m_Entries.end()) {
        // The same address may hold a newer picture once the old one died.
        const std::weak_ptr<const pf::Texture>& s = it->second.source;
        // Neither ordered before the other means both share one owner, so the stored copy belongs
        // to this very picture. The pixels are not compared.
        if (!s.owner_before(texture) && !texture.owner_before(s)) return it->second.id;
        glDeleteTextures(1, &it->second.id);
        m_Entries.erase(it);
    }
    std::vector<std::uint8_t> flipped(w * h * 4);
    const std::uint8_t* src = texture->Pixels().data();
    // Reverses the row order: with h = 3, row 0 is filled from source row 2.
    for (std::size_t row = 0; row < h; ++row)
        std::memcpy(&flipped[row * w * 4], src + (h - 1 - row) * w * 4, w * 4);
    const GLuint id = UploadRgba(texture->Width(), texture->Height(), flipped.data());
    m_Entries[texture.get()] = Entry{texture, id};
    return id;
}

void TextureCache::Collect() {
    // erase returns the next entry, so the iterator is stepped by hand only when an entry stays.
    for (auto it = m_Entries.begin(); it != m_Entries.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = m_Entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace fe
