/*
 * Builds a Texture either from encoded bytes or from a path alone. Decode runs stb_image over
 * memory and copies the result; Placeholder paints a small checkerboard coloured by a hash of the
 * path. The decoder is compiled here without file access, so the caller must supply the bytes.
 */
#include "platform/render/Texture.h"

#include "platform/log/EngineLog.h"

#include <limits>

// Private copy of the decoder: its functions stay in this file.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#define STBI_ONLY_TGA
#include <stb/stb_image.h>

namespace pf {

Texture::Texture(std::string path, int width, int height, std::vector<std::uint8_t> rgba, bool placeholder)
    : m_Path(std::move(path)), m_Width(width), m_Height(height), m_Pixels(std::move(rgba)),
      m_Placeholder(placeholder) {}

std::shared_ptr<Texture> Texture::Decode(std::string path, std::span<const std::uint8_t> bytes) {
    // The decoder takes its length as an int, so a larger buffer must be turned away before the
    // cast below.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        EngineLog::Warning("texture " + path + ": no picture data");
        return nullptr;
    }
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file stores; channels receives the file's own count
    // and plays no further part.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data || w <= 0 || h <= 0) {
        EngineLog::Warning("texture " + path + ": not a picture (" +
                           (stbi_failure_reason() ? stbi_failure_reason() : "?") + ")");
        if (data) stbi_image_free(data);
        return nullptr;
    }
    // Widening to size_t before multiplying keeps the byte count from overflowing int. The vector
    // owns its copy, so the decoder's buffer can be freed straight after.
    std::vector<std::uint8_t> rgba(data,
                                   data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(data);
    return std::make_shared<Texture>(std::move(path), w, h, std::move(rgba), false);
}

std::shared_ptr<Texture> Texture::Placeholder(std::string path) {
    std::uint32_t hash = 2166136261u; // FNV-1a: the same path always gets the same colour
    // Reading bytes as unsigned char keeps values above 127 from sign-extending into the hash; the
    // unsigned multiplication wraps by design.
    for (unsigned char c : path)
        hash = (hash ^ c) * 16777619u;
    // Seven hash bits plus 96 give 96 to 223, and each channel takes its bits from a different
    // byte of the hash.
    const std::uint8_t r = static_cast<std::uint8_t>(96 + (hash & 0x7F));
    const std::uint8_t g = static_cast<std::uint8_t>(96 + ((hash >> 8) & 0x7F));
    const std::uint8_t b = static_cast<std::uint8_t>(96 + ((hash >> 16) & 0x7F));
    constexpr int kSize = 8;
    std::vector<std::uint8_t> rgba(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Squares are 2 by 2 pixels: (2, 0) sums to 1 and is dark, (2, 2) sums to 2 and is
            // light.
            const bool dark = ((x / 2) + (y / 2)) % 2 == 1;
            // Four bytes a pixel, row by row: x 1, y 1 starts at byte 36.
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * kSize + x) * 4)];
            p[0] = dark ? static_cast<std::uint8_t>(r / 2) : r;
            p[1] = dark ? static_cast<std::uint8_t>(g / 2) : g;
            p[2] = dark ? static_cast<std::uint8_t>(b / 2) : b;
            p[3] = 255;
        }
    return std::make_shared<Texture>(std::move(path), kSize, kSize, std::move(rgba), true);
}

} // namespace pf
