// What a JSON reader hands back, and the bounds that keep a hostile input from
// exhausting memory or the stack.
#pragma once

#include "platform/format/JsonNode.h"

#include <cstddef>
#include <optional>
#include <string>

namespace pf {

struct JsonReadLimits {
    std::size_t maxDepth = 64;                    // nested objects and arrays
    std::size_t maxNodes = 1u << 20;              // every node of the tree
    std::size_t maxDecompressedBytes = 16u << 20; // compressed form only
};

struct JsonReadResult {
    std::optional<JsonNode> node; // empty when the read failed or the text held no tree
    std::string error;            // why the read stopped; empty on success
    bool Ok() const { return error.empty(); }
};

} // namespace pf
