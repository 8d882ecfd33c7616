// Writes a picture as a PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fe {

// RGBA pixels, rows from the top. False (logged) when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

} // namespace fe
