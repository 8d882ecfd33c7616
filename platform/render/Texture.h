// A picture by resource path, with its pixels (RGBA, 8 bits a channel, rows
// from the top) for the front end to upload. Textures are shared objects;
// materials and sprites hold them by pointer.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace pf {

class Texture {
public:
    Texture(std::string path, int width, int height, std::vector<std::uint8_t> rgba, bool placeholder);

    // The picture encoded in PNG, JPEG, BMP or TGA bytes; nullptr (logged) for
    // anything else.
    static std::shared_ptr<Texture> Decode(std::string path, std::span<const std::uint8_t> bytes);
    // A checkerboard whose colour follows the path, standing in for a missing picture.
    static std::shared_ptr<Texture> Placeholder(std::string path);

    const std::string& Path() const { return m_Path; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    const std::vector<std::uint8_t>& Pixels() const { return m_Pixels; }
    bool IsPlaceholder() const { return m_Placeholder; }

private:
    std::string m_Path;
    int m_Width;
    int m_Height;
    std::vector<std::uint8_t> m_Pixels;
    bool m_Placeholder;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace pf
