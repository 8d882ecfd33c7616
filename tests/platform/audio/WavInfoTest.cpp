/*
 * Checks WAV parsing on buffers built in memory, which the tests then cut or patch at fixed
 * offsets. The offsets rest on a 44-byte layout: 12 bytes of file header, a 24-byte format chunk
 * and an 8-byte data chunk header. Good input yields format and length, bad input an empty result
 * and an error text. The last test takes the same path through a file on disk.
 */
#include "platform/audio/WavInfo.h"

#include "AudioTestSupport.h"

#include <gtest/gtest.h>

using audiotest::MakeWav;

TEST(WavInfo, ReadsFormatAndLength) {
    // The first argument counts frames, so 11025 at 22050 a second is half a second whatever the
    // channel count.
    const auto bytes = MakeWav(11025, 22050, 2, 16);
    std::string error;
    const auto info = pf::ParseWav(bytes, &error);
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->channels, 2);
    EXPECT_EQ(info->sampleRate, 22050);
    EXPECT_EQ(info->bitsPerSample, 16);
    EXPECT_FLOAT_EQ(info->Seconds(), 0.5f);
}

TEST(WavInfo, SkipsUnknownChunksWithTheirPadding) {
    auto bytes = MakeWav(2205);
    // An odd-sized "LIST" chunk between the format and the data chunk.
    const std::vector<std::uint8_t> list{'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Offset 36 is where the data chunk starts. The inserted chunk states 3 bytes but takes 4 with
    // its pad byte; skipping only 3 would misread the next chunk header.
    bytes.insert(bytes.begin() + 36, list.begin(), list.end());
    const auto info = pf::ParseWav(bytes);
    ASSERT_TRUE(info);
    EXPECT_FLOAT_EQ(info->Seconds(), 0.1f);
}

TEST(WavInfo, CutsADataChunkThatClaimsMoreThanTheFile) {
    auto bytes = MakeWav(22050);
    // The header still claims 22050 samples, but only 11025 two-byte ones remain, so the length
    // must come from the bytes present: 0.5 s, not 1.
    bytes.resize(44 + 11025 * 2);
    const auto info = pf::ParseWav(bytes);
    ASSERT_TRUE(info);
    EXPECT_FLOAT_EQ(info->Seconds(), 0.5f);
}

TEST(WavInfo, RefusesGarbageWithAReason) {
    const auto good = MakeWav(100);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // Twelve bytes end just before the first chunk, and thirty end inside the format chunk, whose
    // content runs from 20 to 35.
    std::vector<Case> cases{
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}},
        {"header only", std::vector<std::uint8_t>(good.begin(), good.begin() + 12)},
        {"cut format chunk", std::vector<std::uint8_t>(good.begin(), good.begin() + 30)},
    };
    auto noFormat = good;
    noFormat[12] = 'x'; // "fmt " becomes "xmt ": data comes before any format
    cases.push_back({"data before format", noFormat});
    auto zeroRate = good;
    // Bytes 24 to 27 hold the sample rate, by which the length in seconds is divided.
    zeroRate[24] = zeroRate[25] = zeroRate[26] = zeroRate[27] = 0;
    cases.push_back({"zero rate", zeroRate});
    auto compressed = good;
    // Byte 20 is the low byte of the format tag, where 1 means plain PCM.
    compressed[20] = 2; // ADPCM
    cases.push_back({"compressed", compressed});
    auto hugeChunk = good;
    // Bytes 16 to 19 are the chunk size. The largest 32-bit value also catches an end offset that
    // wraps around when it is added up.
    hugeChunk[16] = hugeChunk[17] = hugeChunk[18] = hugeChunk[19] = 0xFF; // format chunk runs past the end
    cases.push_back({"oversized chunk", hugeChunk});
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(pf::ParseWav(c.bytes, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(WavInfo, ReadsAFileAndReportsAMissingOne) {
    audiotest::TempDir dir;
    const auto file = dir.Write("a.wav", MakeWav(4410));
    const auto info = pf::ReadWavInfo(file);
    ASSERT_TRUE(info);
    EXPECT_FLOAT_EQ(info->Seconds(), 0.2f);
    std::string error;
    EXPECT_FALSE(pf::ReadWavInfo(dir.path / "missing.wav", &error));
    EXPECT_EQ(error, "cannot read file");
}
