// Reads the format and length of a RIFF/WAVE sound without decoding it. The
// null device uses it to know how long a clip plays; garbage bytes give an
// error text, never a crash.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace pf {

struct WavInfo {
    int format = 0; // 1 integer PCM, 3 float PCM
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::uint32_t dataBytes = 0;
    float Seconds() const;
};

std::optional<WavInfo> ParseWav(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
std::optional<WavInfo> ReadWavInfo(const std::filesystem::path& file, std::string* error = nullptr);

} // namespace pf
