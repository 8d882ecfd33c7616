/*
 * Walks the chunks of a RIFF/WAVE image to find its sample format and the size of its sound data.
 * ReadWavInfo loads a file of limited size and hands the bytes to ParseWav, which needs a format
 * chunk before the data chunk and stops at the first data chunk. Failures go through Fail, which
 * gives an empty result and an optional text.
 */
#include "platform/audio/WavInfo.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace pf {
namespace {

// Each byte is widened before its shift, so a top byte of 0x80 or more does not shift into the
// sign bit of an int.
std::uint32_t Le32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::uint16_t Le16(const std::uint8_t* p) {
    return std::uint16_t(p[0] | p[1] << 8);
}

bool Tag(const std::uint8_t* p, const char* tag) {
    return p[0] == tag[0] && p[1] == tag[1] && p[2] == tag[2] && p[3] == tag[3];
}

std::optional<WavInfo> Fail(std::string* error, const char* text) {
    if (error) *error = text;
    return std::nullopt;
}

constexpr std::uintmax_t kMaxFileBytes = 64u << 20; // far above any clip the game ships

} // namespace

// Counts whole frames, dropping a partial last one. Stereo 16-bit at 44100 Hz has 4-byte frames,
// so 176400 data bytes are 44100 frames, or 1 second. A default-constructed WavInfo gives 0 rather
// than a division by zero.
float WavInfo::Seconds() const {
    const int frameBytes = channels * (bitsPerSample / 8);
    if (frameBytes <= 0 || sampleRate <= 0) return 0.f;
    return static_cast<float>(static_cast<double>(dataBytes / static_cast<std::uint32_t>(frameBytes)) /
                              sampleRate);
}

std::optional<WavInfo> ParseWav(std::span<const std::uint8_t> bytes, std::string* error) {
    if (bytes.size() < 12 || !Tag(bytes.data(), "RIFF") || !Tag(bytes.data() + 8, "WAVE"))
        return Fail(error, "not a RIFF/WAVE file");
    WavInfo info;
    bool haveFormat = false;
    std::size_t pos = 12;
    // The subtraction is unsigned, so pos must not pass the end; the length check above and the
    // break below keep that true.
    while (bytes.size() - pos >= 8) {
        const std::uint8_t* chunk = bytes.data() + pos;
        const std::uint32_t declared = Le32(chunk + 4);
        const std::size_t room = bytes.size() - pos - 8;
        // A data chunk that claims more than the file holds is cut short, as players do.
        const std::size_t size = declared > room ? room : declared;
        if (Tag(chunk, "fmt ")) {
            if (size < 16) return Fail(error, "format chunk too short");
            info.format = Le16(chunk + 8);
            info.channels = Le16(chunk + 10);
            // A rate above the int range turns negative here and is refused by the range check at
            // the data chunk.
            info.sampleRate = static_cast<int>(Le32(chunk + 12));
            info.bitsPerSample = Le16(chunk + 22);
            // The sub-format sits at payload bytes 24 and 25, hence the minimum of 26.
            if (info.format == 0xFFFE && size >= 26) info.format = Le16(chunk + 32); // extensible: sub-format
            haveFormat = true;
        } else if (Tag(chunk, "data")) {
            if (!haveFormat) return Fail(error, "data before format chunk");
            info.dataBytes = static_cast<std::uint32_t>(size);
            if (info.format != 1 && info.format != 3) return Fail(error, "unsupported sample format");
            if (info.channels < 1 || info.channels > 8) return Fail(error, "bad channel count");
            if (info.sampleRate < 1000 || info.sampleRate > 384000) return Fail(error, "bad sample rate");
            if (info.bitsPerSample != 8 && info.bitsPerSample != 16 && info.bitsPerSample != 24 &&
                info.bitsPerSample != 32)
                return Fail(error, "bad sample size");
            return info;
        }
        // Since size is at most room, pos can pass the end by the pad byte only. A 5-byte chunk
        // moves pos on by 8 + 5 + 1 = 14.
        pos += 8 + size + (size & 1); // chunks are padded to even sizes
        if (pos > bytes.size()) break;
    }
    return Fail(error, haveFormat ? "no data chunk" : "no format chunk");
}

std::optional<WavInfo> ReadWavInfo(const std::filesystem::path& file, std::string* error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return Fail(error, "cannot read file");
    // Checked before reading, because the whole file is then held in memory.
    if (size > kMaxFileBytes) return Fail(error, "file too large");
    std::ifstream in(file, std::ios::binary);
    if (!in) return Fail(error, "cannot read file");
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ParseWav(bytes, error);
}

} // namespace pf
