/*
 * Checks the in-memory JSON tree and the rules that turn numbers into text and back. The tree
 * tests fill objects through Set and read them again by position or by key, including keys that
 * are absent. The number tests run tables of cases through the Make functions and the As readers,
 * without parsing any JSON text.
 */
#include "platform/format/JsonNode.h"
#include "platform/format/JsonNumbers.h"

#include <gtest/gtest.h>

using pf::JsonNode;

TEST(JsonNode, ObjectKeepsFirstInsertionOrderAndReplacesInPlace) {
    JsonNode o = JsonNode::MakeObject();
    o.Set("a", JsonNode::MakeInt(1));
    o.Set("b", JsonNode::MakeInt(2));
    // Slot 0 already belongs to this key, so the new node takes its place there, even though it is
    // text and the old one was a number.
    o.Set("a", JsonNode::MakeText("x"));
    ASSERT_EQ(o.Count(), 2u);
    EXPECT_EQ(o.KeyAt(0), "a");
    EXPECT_EQ(o.At(0).GetText(), "x");
    EXPECT_EQ(o.KeyAt(1), "b");
}

TEST(JsonNode, LargeObjectLookupStaysCorrectPastTheIndexThreshold) {
    JsonNode o = JsonNode::MakeObject();
    for (int i = 0; i < 200; ++i)
        o.Set("stage_" + std::to_string(i), JsonNode::MakeInt(i));
    // Replacing after 200 inserts must find the old entry in a large object: the count stays 200
    // and the key stays at position 5.
    o.Set("stage_5", JsonNode::MakeInt(-5));
    ASSERT_EQ(o.Count(), 200u);
    EXPECT_EQ(pf::ReadInt(o.Find("stage_5")), -5);
    EXPECT_EQ(o.KeyAt(5), "stage_5");
    EXPECT_EQ(pf::ReadInt(o.Find("stage_199")), 199);
    EXPECT_EQ(o.Find("stage_200"), nullptr);
    JsonNode copy = o;
    EXPECT_EQ(pf::ReadInt(copy.Find("stage_150")), 150);
}

TEST(JsonNode, MissingKeysReadAsEmptyValues) {
    JsonNode o = JsonNode::MakeObject();
    // Find gives null for an absent key and the Read helpers accept that null, so callers need no
    // check of their own.
    EXPECT_EQ(pf::ReadInt(o.Find("Gold")), 0);
    EXPECT_FALSE(pf::ReadFlag(o.Find("Music")));
    EXPECT_EQ(pf::ReadText(o.Find("Name")), "");
    EXPECT_EQ(JsonNode::MakeArray().Find("x"), nullptr);
}

struct WriteCase {
    JsonNode node;
    const char* text;
};

TEST(JsonNumbers, WriteRules) {
    const WriteCase cases[] = {
        {JsonNode::MakeInt(0), "0"},
        {JsonNode::MakeInt(-42), "-42"},
        {JsonNode::MakeInt(2147483647), "2147483647"},
        {JsonNode::MakeSingle(0.1f), "0.1"},
        {JsonNode::MakeSingle(0.04302292f), "0.04302292"},
        {JsonNode::MakeSingle(1.0f / 3.0f), "0.3333333"},
        {JsonNode::MakeDouble(0.1), "0.1"},
        {JsonNode::MakeDouble(1.0 / 3.0), "0.333333333333333"},
        {JsonNode::MakeFlag(true), "true"},
        {JsonNode::MakeFlag(false), "false"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.node.GetText(), c.text);
}

TEST(JsonNumbers, ReadRules) {
    struct Case {
        const char* text;
        int asInt;
        bool asFlag;
    };
    // AsInt allows outer blanks and one sign, and gives 0 when the text is no whole 32-bit number,
    // as with 2147483648, one past the largest int. AsFlag is false here just for empty text,
    // "False" and "false", so even "0" reads as true.
    const Case cases[] = {
        {"12", 12, true},    {" -7 ", -7, true},      {"+3", 3, true},  {"abc", 0, true},
        {"", 0, false},      {"2147483648", 0, true}, {"1.5", 0, true}, {"TRUE", 0, true},
        {"False", 0, false}, {"false", 0, false},     {"0", 0, true},   {"--1", 0, true},
    };
    for (const auto& c : cases) {
        JsonNode v = JsonNode::MakeText(c.text);
        EXPECT_EQ(v.AsInt(), c.asInt) << c.text;
        EXPECT_EQ(v.AsFlag(), c.asFlag) << c.text;
    }
    EXPECT_FLOAT_EQ(JsonNode::MakeText(" 0.5").AsSingle(), 0.5f);
    EXPECT_EQ(JsonNode::MakeText("x1").AsDouble(), 0.0);
    EXPECT_EQ(pf::TryParseInt64("637000000000000000").value_or(0), 637000000000000000LL);
}
