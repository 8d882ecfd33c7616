// The tagged byte reader stops cleanly on any input, and a tree it reads writes
// back to bytes that read as the same texts.
#include "platform/format/JsonBytes.h"
#include "platform/format/JsonText.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pf::JsonReadResult first = pf::ReadJsonBytes({data, size});
    if (!first.Ok()) return 0;
    if (!first.node) std::abort();
    std::vector<std::uint8_t> bytes = pf::WriteJsonBytes(*first.node);
    pf::JsonReadResult second = pf::ReadJsonBytes(bytes);
    if (!second.Ok() || pf::WriteJsonText(*second.node) != pf::WriteJsonText(*first.node)) std::abort();
    return 0;
}
