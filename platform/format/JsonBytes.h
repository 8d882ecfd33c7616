// The tagged byte form of the JSON tree: one tag byte per node (1 array, 2 object,
// 3 text, 4 int32, 5 float64, 6 flag, 7 float32), little-endian numbers, strings
// as a varint byte count and their UTF-8 bytes. A value is written with the first
// numeric or flag tag whose text round-trips exactly, else as text.
#pragma once

#include "platform/format/JsonNode.h"
#include "platform/format/JsonReadResult.h"

#include <cstdint>
#include <span>
#include <vector>

namespace pf {

void AppendJsonBytes(const JsonNode& node, std::vector<std::uint8_t>& out);
std::vector<std::uint8_t> WriteJsonBytes(const JsonNode& node);

// Reads one node from the front of the bytes; bytes after it are ignored.
JsonReadResult ReadJsonBytes(std::span<const std::uint8_t> bytes, const JsonReadLimits& limits = {});

} // namespace pf
