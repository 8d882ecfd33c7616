// The compressed form of a JSON tree: Base64 text of a bzip2 stream (block size
// 9) of the tagged byte form. Deterministic: the same tree gives the same text.
#pragma once

#include "platform/format/JsonNode.h"
#include "platform/format/JsonReadResult.h"

#include <string>
#include <string_view>

namespace pf {

std::string WriteJsonCompressed(const JsonNode& node);

// Base64 decode, bzip2 decompress (at most limits.maxDecompressedBytes), read one
// node of the byte form.
JsonReadResult ReadJsonCompressed(std::string_view text, const JsonReadLimits& limits = {});

} // namespace pf
