// The cloud bundle's stored form: the whole progress as one JSON tree in the
// compressed form. Decoding is bounded so a hostile saved game can neither hang
// the game nor exhaust its memory.
#pragma once

#include "platform/format/JsonNode.h"
#include "platform/format/JsonReadResult.h"

#include <string>
#include <string_view>

struct CloudBundleLimits {
    static constexpr std::size_t kMaxText = 8u << 20;         // Base64 text of the saved game
    static constexpr std::size_t kMaxDecompressed = 4u << 20; // its byte form
    static constexpr std::size_t kMaxDepth = 8;               // bundle, record, list, row
    static constexpr std::size_t kMaxNodes = 250'000;
    static constexpr int kMaxStageGroups = 2000;      // "AllStageCount": 10,000 stages
    static constexpr std::size_t kMaxStatusText = 64; // one "stage_" group
};

std::string EncodeCloudBundle(const pf::JsonNode& bundle);
pf::JsonReadResult DecodeCloudBundle(std::string_view text);

// A "stage_" group text as the stage map writes it: five statuses 0..3, each
// followed by "<i>".
bool IsStageGroupText(std::string_view text);
