/*
 * Tests the compressed save form stage by stage and then as a whole. Writing turns a JSON tree
 * into tagged bytes, packs them with bzip2 and encodes the result as Base64; reading goes the
 * other way. The stages are checked alone with known values, broken input and size limits, and the
 * combined tests show that an error from an inner stage reaches the caller.
 */
#include "platform/format/Base64.h"
#include "platform/format/Bzip2.h"
#include "platform/format/JsonBytes.h"
#include "platform/format/JsonCompressed.h"
#include "platform/format/JsonText.h"

#include <gtest/gtest.h>

using pf::JsonNode;
using Bytes = std::vector<std::uint8_t>;

namespace {
Bytes B(std::string_view s) {
    return Bytes(s.begin(), s.end());
}

// Builds an object whose "AllData" holds rows of 100 small integers. The values follow from the
// position, for example row 1, column 0 gives 7 % 4 = 3, so two calls with the same count build
// equal trees.
JsonNode StarTree(int rows) {
    JsonNode o = JsonNode::MakeObject();
    JsonNode& all = o.Set("AllData", JsonNode::MakeArray());
    for (int r = 0; r < rows; ++r) {
        JsonNode& row = all.Append(JsonNode::MakeArray());
        for (int c = 0; c < 100; ++c)
            row.Append(JsonNode::MakeInt((r * 7 + c) % 4));
    }
    return o;
}
} // namespace

TEST(Base64, KnownVectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"BZh9", "QlpoOQ=="}};
    for (auto [plain, coded] : cases) {
        EXPECT_EQ(pf::Base64Encode(B(plain)), coded);
        auto back = pf::Base64Decode(coded);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, B(plain));
    }
    // Covers each possible byte value, so a sign or table mistake in the upper half would show.
    Bytes all(256);
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<std::uint8_t>(i);
    std::string text = pf::Base64Encode(all);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(*pf::Base64Decode(text), all);
    // The encoder writes no line breaks, but the decoder skips them, so wrapped text still reads.
    EXPECT_EQ(*pf::Base64Decode("Zm9v\r\nYmFy"), B("foobar"));
}

TEST(Base64, RejectsWhatIsNotBase64) {
    // Covers a length that is no multiple of four, foreign characters, too much padding, text
    // after padding, padding in front and the URL alphabet's "-".
    for (const char* bad : {"Zm9", "Zm9v!", "Z===", "Zg==Zg==", "Zg=a", "=Zg=", "Zm-v", "\xC3\xA9xyz"})
        EXPECT_FALSE(pf::Base64Decode(bad)) << bad;
}

TEST(Bzip2, RoundTripAndBlockSizeNine) {
    Bytes data;
    for (int i = 0; i < 50000; ++i)
        data.push_back(static_cast<std::uint8_t>((i * 31) % 251));
    Bytes packed = pf::Bzip2Compress(data);
    ASSERT_GE(packed.size(), 4u);
    // The digit after "BZh" is the block size in units of 100,000 bytes, 9 being the largest.
    EXPECT_EQ(std::string(packed.begin(), packed.begin() + 4), "BZh9");
    // The limit is inclusive: output of exactly this size passes, as does empty output with a
    // limit of 0.
    auto r = pf::Bzip2Decompress(packed, data.size());
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.bytes, data);
    EXPECT_TRUE(pf::Bzip2Decompress(pf::Bzip2Compress({}), 0).Ok());
}

TEST(Bzip2, FailuresAndTheSizeLimit) {
    Bytes zeros(1 << 20, 0);
    Bytes packed = pf::Bzip2Compress(zeros);
    EXPECT_LT(packed.size(), 200u); // a small input that expands a lot
    // Going over the limit is a failure with no bytes handed back, not a shortened result.
    auto over = pf::Bzip2Decompress(packed, 1000);
    EXPECT_FALSE(over.Ok());
    EXPECT_TRUE(over.bytes.empty());
    EXPECT_TRUE(pf::Bzip2Decompress(packed, zeros.size()).Ok());

    Bytes cut(packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2));
    EXPECT_FALSE(pf::Bzip2Decompress(cut, zeros.size()).Ok());
    EXPECT_FALSE(pf::Bzip2Decompress(B("BZh9garbagegarbage"), 1000).Ok());
    EXPECT_FALSE(pf::Bzip2Decompress(B("plain text"), 1000).Ok());
    EXPECT_FALSE(pf::Bzip2Decompress({}, 1000).Ok());
}

TEST(JsonCompressed, RoundTripIsDeterministic) {
    JsonNode tree = StarTree(10);
    std::string a = pf::WriteJsonCompressed(tree);
    std::string b = pf::WriteJsonCompressed(StarTree(10));
    EXPECT_EQ(a, b);
    // The four header bytes are 32 bits, which fix only the first five characters of six bits
    // each; the sixth already mixes in the next byte.
    EXPECT_EQ(a.rfind("QlpoO", 0), 0u); // "BZh9"
    auto r = pf::ReadJsonCompressed(a);
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(pf::WriteJsonText(*r.node), pf::WriteJsonText(tree));
}

TEST(JsonCompressed, EachStageFailsCleanly) {
    std::string good = pf::WriteJsonCompressed(StarTree(1));
    EXPECT_FALSE(pf::ReadJsonCompressed("not base64!").Ok());
    EXPECT_FALSE(pf::ReadJsonCompressed(pf::Base64Encode(B("not bzip2"))).Ok());
    Bytes unknownTag = {42};
    // Both outer layers are valid here, so the message must come from the byte reader at the very
    // end of the chain.
    auto r = pf::ReadJsonCompressed(pf::Base64Encode(pf::Bzip2Compress(unknownTag)));
    EXPECT_EQ(r.error, "Error deserializing JSON. Unknown tag: 42");
    pf::JsonReadLimits tight;
    // The single row holds 100 integers of five bytes each, far more than 100 bytes once unpacked.
    tight.maxDecompressedBytes = 100;
    EXPECT_FALSE(pf::ReadJsonCompressed(good, tight).Ok());
    EXPECT_TRUE(pf::ReadJsonCompressed(good).Ok());
}
