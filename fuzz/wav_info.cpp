// Garbage bytes must give an error, never a crash or a read past the buffer.
#include "platform/audio/WavInfo.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto info = pf::ParseWav({data, size}, &error);
    if (info) (void)info->Seconds();
    return 0;
}
