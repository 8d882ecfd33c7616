// One bzip2 stream (block size 9) in and out of memory, through libbz2.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace pf {

std::vector<std::uint8_t> Bzip2Compress(std::span<const std::uint8_t> bytes);

struct Bzip2Result {
    std::vector<std::uint8_t> bytes;
    std::string error; // empty on success
    bool Ok() const { return error.empty(); }
};

// Decompresses the first stream of the input; output beyond maxBytes stops the
// read, so a small hostile input cannot expand without bound.
Bzip2Result Bzip2Decompress(std::span<const std::uint8_t> bytes, std::size_t maxBytes);

} // namespace pf
