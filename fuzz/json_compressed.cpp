// The compressed reader (Base64, bzip2 with a size limit, byte form) stops
// cleanly on any text. The input is taken as the text and, to reach past the
// Base64 and bzip2 checks, also as the bzip2 stream and as the byte form.
#include "platform/format/Base64.h"
#include "platform/format/Bzip2.h"
#include "platform/format/JsonCompressed.h"
#include "platform/format/JsonText.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {
void Check(std::string_view text) {
    pf::JsonReadLimits limits;
    limits.maxDecompressedBytes = 1u << 20;
    pf::JsonReadResult r = pf::ReadJsonCompressed(text, limits);
    if (!r.Ok()) return;
    if (!r.node) std::abort();
    pf::JsonReadResult again = pf::ReadJsonCompressed(pf::WriteJsonCompressed(*r.node), limits);
    if (!again.Ok() || pf::WriteJsonText(*again.node) != pf::WriteJsonText(*r.node)) std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> bytes(data, size);
    Check(std::string_view(reinterpret_cast<const char*>(data), size));
    Check(pf::Base64Encode(bytes));
    if (size < 4096) Check(pf::Base64Encode(pf::Bzip2Compress(bytes)));
    return 0;
}
