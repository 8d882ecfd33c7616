/*
 * Compresses a buffer in a single libbz2 call and decompresses through the streaming interface,
 * growing the output in chunks so that the size limit is checked along the way. Failed compression
 * logs an error and returns no bytes; failed decompression reports through the result's error
 * text.
 */
#include "platform/format/Bzip2.h"

#include "platform/log/EngineLog.h"

#include <bzlib.h>

#include <algorithm>
#include <cassert>
#include <limits>
#include <string>

namespace pf {

std::vector<std::uint8_t> Bzip2Compress(std::span<const std::uint8_t> bytes) {
    // libbz2 takes sizes as unsigned int, so the input and its headroom must both fit in one.
    assert(bytes.size() < std::numeric_limits<unsigned>::max() / 2 && "Bzip2Compress: input too large");
    // libbz2's documented bound: 1% larger plus 600 bytes.
    unsigned capacity = static_cast<unsigned>(bytes.size() + bytes.size() / 100 + 601);
    // The extra byte in 601 makes up for the division rounding down: 199 bytes give 801, while the
    // exact bound is 800.99.
    std::vector<std::uint8_t> out(capacity);
    // Goes in as the capacity and comes back as the number of bytes written.
    unsigned length = capacity;
    static char empty = 0; // libbz2 refuses a null source even for no bytes
    char* source = bytes.empty() ? &empty : const_cast<char*>(reinterpret_cast<const char*>(bytes.data()));
    int rc = BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(out.data()), &length, source,
                                      static_cast<unsigned>(bytes.size()), 9, 0, 0);
    if (rc != BZ_OK) {
        EngineLog::Error("BZip2: compression failed (code " + std::to_string(rc) + ")");
        return {};
    }
    out.resize(length);
    return out;
}

Bzip2Result Bzip2Decompress(std::span<const std::uint8_t> bytes, std::size_t maxBytes) {
    Bzip2Result result;
    bz_stream stream{};
    if (BZ2_bzDecompressInit(&stream, 0, 0) != BZ_OK) {
        result.error = "BZip2: cannot start the decompressor";
        return result;
    }
    constexpr std::size_t kChunk = 64 * 1024;
    std::size_t inPos = 0;
    int rc = BZ_OK;
    while (rc == BZ_OK) {
        if (stream.avail_in == 0 && inPos < bytes.size()) {
            // avail_in is only an unsigned int, so large input is fed in pieces of at most 1 GiB.
            std::size_t take = std::min<std::size_t>(bytes.size() - inPos, 1u << 30);
            stream.next_in = const_cast<char*>(reinterpret_cast<const char*>(bytes.data() + inPos));
            stream.avail_in = static_cast<unsigned>(take);
            inPos += take;
        }
        if (result.bytes.size() >= maxBytes + 1) {
            result.error = "BZip2: data larger than " + std::to_string(maxBytes) + " bytes";
            break;
        }
        // Room for one byte past the limit, so reaching it can be told from passing it.
        std::size_t room = std::min(kChunk, maxBytes + 1 - result.bytes.size());
        std::size_t used = result.bytes.size();
        result.bytes.resize(used + room);
        stream.next_out = reinterpret_cast<char*>(result.bytes.data() + used);
        stream.avail_out = static_cast<unsigned>(room);
        bool noInput = stream.avail_in == 0;
        rc = BZ2_bzDecompress(&stream);
        result.bytes.resize(used + room - stream.avail_out);
        // A call without new input can still deliver output held inside the decompressor. Only
        // when it also writes nothing has the data run out; empty input ends here in the first
        // round.
        if (rc == BZ_OK && noInput && stream.avail_out == room) {
            result.error = "BZip2: data ends before the end of the stream";
            break;
        }
    }
    BZ2_bzDecompressEnd(&stream);
    if (result.error.empty()) {
        // A stream can end in the very call that writes the byte past the limit, which skips the
        // check at the top of the loop, so the size is tested again.
        if (rc != BZ_STREAM_END)
            result.error = "BZip2: data is not a valid stream (code " + std::to_string(rc) + ")";
        else if (result.bytes.size() > maxBytes)
            result.error = "BZip2: data larger than " + std::to_string(maxBytes) + " bytes";
    }
    // Partial output is dropped, so bytes are present only when the whole stream was read.
    if (!result.error.empty()) result.bytes.clear();
    return result;
}

} // namespace pf
