/*
 * Pins the binary form of a JSON tree down to single bytes, since stored data depends on it. A
 * value is a tag byte followed by its content: containers carry a four-byte little-endian count,
 * while keys and texts carry a length. Texts that look like numbers or flags are stored in typed
 * form only if they read back unchanged. The later tests cover whole-tree round trips, the
 * reader's messages for broken input and its depth limit.
 */
#include "platform/format/JsonBytes.h"
#include "platform/format/JsonText.h"

#include <gtest/gtest.h>

#include <cstring>

using pf::JsonNode;
using Bytes = std::vector<std::uint8_t>;

TEST(JsonBytes, EmptyArrayIsFiveBytes) {
    // Tag 1 marks an array, and the four zero bytes are its element count.
    EXPECT_EQ(pf::WriteJsonBytes(JsonNode::MakeArray()), (Bytes{1, 0, 0, 0, 0}));
}

TEST(JsonBytes, ValueTagsByRoundTrip) {
    struct Case {
        const char* text;
        std::uint8_t tag;
    };
    // The tag depends on whether the typed value gives back the same text. "12" becomes an integer
    // (4), but "007" would return as "7" and "0.1000" as "0.1", so both stay text (3).
    // "2147483648" is one more than a 32-bit integer holds and takes tag 5.
    const Case cases[] = {
        {"12", 4},   {"-1", 4},     {"0.5", 7},        {"0.1", 7},
        {"true", 6}, {"false", 6},  {"", 3},           {"007", 3},
        {"True", 3}, {"0.1000", 3}, {"1<i>2<i>", 3},   {"Player_1234", 3},
        {" 1", 3},   {"+1", 3},     {"2147483648", 5}, {"0.333333333333333", 5},
    };
    for (const auto& c : cases) {
        Bytes b = pf::WriteJsonBytes(JsonNode::MakeText(c.text));
        ASSERT_FALSE(b.empty());
        EXPECT_EQ(b[0], c.tag) << c.text;
        auto r = pf::ReadJsonBytes(b);
        ASSERT_TRUE(r.Ok()) << r.error;
        EXPECT_EQ(r.node->GetText(), c.text);
    }
}

TEST(JsonBytes, GoldenObject) {
    JsonNode o = JsonNode::MakeObject();
    o.Set("LV", JsonNode::MakeInt(3));
    o.Set("F", JsonNode::MakeFlag(true));
    o.Set("T", JsonNode::MakeText("ab"));
    // Handed over as text, yet written as a single, because 0.5 survives the round trip exactly.
    // Its bits are 0x3F000000, stored low byte first.
    o.Set("S", JsonNode::MakeText("0.5"));
    const Bytes expected = {2, 3,   0,   0, 0,                // object, 4 entries
                            2, 'L', 'V', 4, 3,   0,   0,   0, // "LV": int 3
                            1, 'F', 6,   1,                   // "F": flag true
                            1, 'T', 3,   2, 'a', 'b',         // "T": text "ab"
                            1, 'S', 7,   0, 0,   0,   0x3F};  // "S": single 0.5
    Bytes expectedFixed = expected;
    // Byte 1 is the low byte of the entry count, and four members were set. They appear in the
    // order of the Set calls, not sorted.
    expectedFixed[1] = 4;
    EXPECT_EQ(pf::WriteJsonBytes(o), expectedFixed);
}

TEST(JsonBytes, LongStringsUseAVarintLength) {
    std::string text(300, 'x');
    Bytes b = pf::WriteJsonBytes(JsonNode::MakeText(text));
    ASSERT_GE(b.size(), 3u);
    // Lengths go out seven bits at a time, low part first, with the top bit saying that more
    // follows: 300 is 2 * 128 + 44, so 44 + 128 = 0xAC and then 2.
    EXPECT_EQ(b[1], 0xAC); // 300 = 0b10_0101100
    EXPECT_EQ(b[2], 0x02);
    EXPECT_EQ(pf::ReadJsonBytes(b).node->GetText(), text);
}

TEST(JsonBytes, KeepsEmptyTextsThatTheTextFormDrops) {
    JsonNode o = JsonNode::MakeObject();
    o.Set("GoogleID", JsonNode::MakeText(""));
    auto r = pf::ReadJsonBytes(pf::WriteJsonBytes(o));
    ASSERT_TRUE(r.Ok());
    // A lost member would give null here, which keeps it distinct from a member whose text is
    // empty.
    ASSERT_NE(r.node->Find("GoogleID"), nullptr);
    EXPECT_EQ(r.node->Find("GoogleID")->GetText(), "");
}

TEST(JsonBytes, TreeRoundTripMatchesTheTextForm) {
    auto parsed = pf::ParseJsonText(
        R"({"PlayerName":"Player_48213", "LV":"1", "Gold":"500", "L":[ [ "0", "3" ], {"x":"-0.25"} ], "f":"false"})");
    ASSERT_TRUE(parsed.node);
    auto back = pf::ReadJsonBytes(pf::WriteJsonBytes(*parsed.node));
    ASSERT_TRUE(back.Ok()) << back.error;
    // Comparing through the text form shows that values such as "500" and "false" come back with
    // their spelling intact after being stored as typed values.
    EXPECT_EQ(pf::WriteJsonText(*back.node), pf::WriteJsonText(*parsed.node));
}

TEST(JsonBytes, ReadErrors) {
    struct Case {
        Bytes bytes;
        std::string error;
    };
    // The truncated cases lack, in order, any tag, half of an integer, a flag's value and most of
    // a text. A count of 0x7FFFFFFF is valid as a number, so that case fails on its missing first
    // element, while four 0xFF bytes read as -1. In the last case the length runs to six bytes,
    // one more than 32 bits can need.
    const Case cases[] = {
        {{9}, "Error deserializing JSON. Unknown tag: 9"},
        {{0}, "Error deserializing JSON. Unknown tag: 0"},
        {{}, "Error deserializing JSON. Unexpected end of data"},
        {{4, 1, 0}, "Error deserializing JSON. Unexpected end of data"},
        {{1, 2, 0, 0, 0, 6}, "Error deserializing JSON. Unexpected end of data"},
        {{3, 5, 'a'}, "Error deserializing JSON. Unexpected end of data"},
        {{1, 0xFF, 0xFF, 0xFF, 0x7F}, "Error deserializing JSON. Unexpected end of data"},
        {{1, 0xFF, 0xFF, 0xFF, 0xFF}, "Error deserializing JSON. Negative count: -1"},
        {{3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, "Error deserializing JSON. Bad string length"},
    };
    for (const auto& c : cases) {
        auto r = pf::ReadJsonBytes(c.bytes);
        EXPECT_EQ(r.error, c.error);
        // A failed read gives no node at all, not even the part that was read before the error.
        EXPECT_FALSE(r.node.has_value());
    }
    // The writer stores true as 1, but the reader takes the 7 here as true as well.
    Bytes flag = {6, 7};
    EXPECT_EQ(pf::ReadJsonBytes(flag).node->GetText(), "true");
}

TEST(JsonBytes, DepthLimit) {
    Bytes deep;
    // These five bytes are an array with one element, so the loop nests 1000 arrays. The innermost
    // element is missing, yet the depth error must be reported first.
    for (int i = 0; i < 1000; ++i)
        deep.insert(deep.end(), {1, 1, 0, 0, 0});
    EXPECT_EQ(pf::ReadJsonBytes(deep).error, "Error deserializing JSON. Nesting too deep");
}
