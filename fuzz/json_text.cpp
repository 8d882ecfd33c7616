// The lenient text reader never fails badly, and what it reads writes back to a
// text that reads as the same tree.
#include "platform/format/JsonText.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    pf::JsonReadResult first = pf::ParseJsonText(text);
    if (!first.Ok() || !first.node) return 0;
    std::string written = pf::WriteJsonText(*first.node);
    pf::JsonReadResult second = pf::ParseJsonText(written);
    if (!second.Ok() || !second.node || pf::WriteJsonText(*second.node) != written) std::abort();
    return 0;
}
