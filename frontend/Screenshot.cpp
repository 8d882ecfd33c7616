/*
 * Encodes RGBA pixels as PNG in memory, then writes the bytes to disk in one go. The file is
 * opened only after encoding succeeds, so a failed encoding leaves an existing file as it was.
 */
#include "frontend/Screenshot.h"

#include "platform/log/EngineLog.h"

// Private copy of the encoder: its functions stay in this file.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include <fstream>

namespace fe {
namespace {

// The encoder may call this several times per picture, so it appends. context must be the byte
// vector.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

} // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    // Widened before multiplying, so large sizes do not overflow int. A longer buffer is accepted.
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        pf::EngineLog::Error("screenshot: no picture to write");
        return false;
    }
    std::vector<std::uint8_t> png;
    if (!stbi_write_png_to_func(Append, &png, width, height, 4, rgba.data(), width * 4)) {
        pf::EngineLog::Error("screenshot: the picture cannot be encoded");
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // One check covers both a failed open and a failed write.
    if (!file) {
        pf::EngineLog::Error("screenshot: cannot write " + path);
        return false;
    }
    return true;
}

} // namespace fe
