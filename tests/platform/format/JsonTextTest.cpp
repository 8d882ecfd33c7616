/*
 * Checks the JSON text writer and reader, mostly by sending a tree through both and comparing
 * exact bytes. The writer has one fixed layout, so any change in blanks or quotes fails here. The
 * reader is looser than the writer: it accepts unquoted values and stray blanks, and reports
 * trouble through an error in its result. That result can also hold neither error nor node.
 */
#include "platform/format/JsonText.h"

#include <gtest/gtest.h>

using pf::JsonNode;

namespace {
// A parse error is recorded without stopping the test, and a default node stands in when there is
// none, so callers can go on reading.
JsonNode Parse(std::string_view text) {
    auto r = pf::ParseJsonText(text);
    EXPECT_TRUE(r.Ok()) << r.error;
    return r.node ? *r.node : JsonNode();
}
} // namespace

TEST(JsonText, WritesTheStoredSpacingAndQuotesEveryValue) {
    JsonNode o = JsonNode::MakeObject();
    o.Set("LV", JsonNode::MakeInt(3));
    o.Set("ThumImg", JsonNode::MakeText("n_a_uniform"));
    // Set returns a reference to the stored node, so the two appends below fill the list inside
    // the object, not a copy.
    JsonNode& list = o.Set("BonusData", JsonNode::MakeArray());
    list.Append(JsonNode::MakeInt(10));
    list.Append(JsonNode::MakeInt(20));
    // Numbers are quoted like text. Arrays have a blank inside each bracket, which is why an empty
    // one prints two blanks while an empty object prints none.
    EXPECT_EQ(pf::WriteJsonText(o), R"({"LV":"3", "ThumImg":"n_a_uniform", "BonusData":[ "10", "20" ]})");
    EXPECT_EQ(pf::WriteJsonText(JsonNode::MakeArray()), "[  ]");
    EXPECT_EQ(pf::WriteJsonText(JsonNode::MakeObject()), "{}");
}

TEST(JsonText, EscapesAndUndoesEscapes) {
    JsonNode o = JsonNode::MakeObject();
    o.Set("k\"ey", JsonNode::MakeText("a\"b\nc\\d\te\rf\bg\fh 가"));
    std::string text = pf::WriteJsonText(o);
    EXPECT_EQ(text, R"({"k\"ey":"a\"b\nc\\d\te\rf\bg\fh 가"})");
    JsonNode back = Parse(text);
    ASSERT_NE(back.Find("k\"ey"), nullptr);
    EXPECT_EQ(back.Find("k\"ey")->GetText(), "a\"b\nc\\d\te\rf\bg\fh 가");
    EXPECT_EQ(pf::WriteJsonText(back), text);
}

TEST(JsonText, RoundTripsNestedTreesByteForByte) {
    const char* texts[] = {
        R"({"SelectBall":"Santiago", "SelectMember":"Brastow", "BallList":[ "Santiago", "TelStar" ], "MemberList":[ "Brastow", "Calvandi" ]})",
        R"({"AllData":[ [ "0", "3", "1" ], [ "2" ] ]})",
        R"([ {"a":"1"}, [  ], {} ])",
        R"({"Langue":"Korea", "Music":"true", "EffectSound":"true"})",
    };
    for (const char* t : texts)
        EXPECT_EQ(pf::WriteJsonText(Parse(t)), t);
}

TEST(JsonText, EmptyValuesAreDroppedSoTheirKeysReadMissing) {
    JsonNode o = JsonNode::MakeObject();
    o.Set("GoogleID", JsonNode::MakeText(""));
    o.Set("Gold", JsonNode::MakeInt(5));
    JsonNode back = Parse(pf::WriteJsonText(o));
    // After one write and read the key is gone rather than empty, so a reader can't tell it from a
    // key that was never set.
    EXPECT_EQ(back.Find("GoogleID"), nullptr);
    EXPECT_EQ(back.Count(), 1u);
}

TEST(JsonText, LenientReading) {
    // Unquoted numbers, blanks and line breaks outside quotes, \u escapes, blanks around keys.
    JsonNode o = Parse("\r\n{ \"a\" : 12 ,\n\t\"b\":\"x\\u00e9\\uD83D\\uDE00\\q\", \" c \":[1,2 ,3]}");
    EXPECT_EQ(o.Find("a")->GetText(), "12");
    EXPECT_EQ(o.Find("b")->GetText(), "x\xC3\xA9\xF0\x9F\x98\x80q");
    ASSERT_NE(o.Find("c"), nullptr);
    EXPECT_EQ(o.Find("c")->Count(), 3u);
    // Line feeds inside quotes are skipped too.
    EXPECT_EQ(Parse("{\"a\":\"x\ny\"}").Find("a")->GetText(), "xy");
    // Duplicate keys keep the first place with the last node.
    JsonNode d = Parse(R"({"a":"1", "b":"2", "a":"3"})");
    EXPECT_EQ(d.KeyAt(0), "a");
    EXPECT_EQ(d.At(0).GetText(), "3");
}

TEST(JsonText, ReturnsTheFirstContainerOrNothing) {
    auto none = pf::ParseJsonText("garbage");
    // Text without any container is no error, so Ok alone doesn't promise a node; has_value must
    // be checked as well.
    EXPECT_TRUE(none.Ok());
    EXPECT_FALSE(none.node.has_value());
    JsonNode first = Parse(R"({"a":"1"} {"b":"2"})");
    EXPECT_NE(first.Find("a"), nullptr);
    EXPECT_EQ(first.Find("b"), nullptr);
}

TEST(JsonText, Errors) {
    struct Case {
        const char* text;
        std::string_view error;
    };
    // The second text ends right after a backslash, still inside its quotes. The third closes once
    // too often after a complete object, which still costs the caller the node.
    const Case cases[] = {
        {R"({"a":"1)", pf::kJsonErrorQuotes},
        {R"({"a":"1\)", pf::kJsonErrorQuotes},
        {R"({"a":"1"}})", pf::kJsonErrorClosing},
        {"]", pf::kJsonErrorClosing},
    };
    for (const auto& c : cases) {
        auto r = pf::ParseJsonText(c.text);
        EXPECT_EQ(r.error, c.error) << c.text;
        EXPECT_FALSE(r.node.has_value());
    }
}

TEST(JsonText, LimitsStopDeepOrHugeInput) {
    std::string deep(100000, '[');
    EXPECT_EQ(pf::ParseJsonText(deep).error, pf::kJsonErrorDepth);
    pf::JsonReadLimits limits;
    limits.maxNodes = 10;
    // Eleven numbers go over the limit of ten nodes, so reading stops with an error instead of
    // returning a shortened list.
    EXPECT_EQ(pf::ParseJsonText("[1,2,3,4,5,6,7,8,9,10,11]", limits).error, pf::kJsonErrorNodes);
}
