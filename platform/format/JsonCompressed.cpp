/*
 * Chains the byte form, bzip2 and Base64 to pack a JSON tree into text, and undoes the steps in
 * reverse, stopping at the first that fails.
 */
#include "platform/format/JsonCompressed.h"

#include "platform/format/Base64.h"
#include "platform/format/Bzip2.h"
#include "platform/format/JsonBytes.h"

namespace pf {

std::string WriteJsonCompressed(const JsonNode& node) {
    return Base64Encode(Bzip2Compress(WriteJsonBytes(node)));
}

JsonReadResult ReadJsonCompressed(std::string_view text, const JsonReadLimits& limits) {
    JsonReadResult result;
    auto packed = Base64Decode(text);
    if (!packed) {
        result.error = "Base64: the text is not Base64";
        return result;
    }
    // The size is capped here because the node and depth limits apply later, in ReadJsonBytes.
    Bzip2Result raw = Bzip2Decompress(*packed, limits.maxDecompressedBytes);
    if (!raw.Ok()) {
        result.error = std::move(raw.error);
        return result;
    }
    return ReadJsonBytes(raw.bytes, limits);
}

} // namespace pf
