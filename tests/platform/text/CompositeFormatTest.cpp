/*
 * Checks index-based text formatting through tables of format strings and their expected output,
 * then checks the separate inspection of a format's placeholders. Well-formed placeholders are
 * replaced, while malformed ones stay in the output as written. Inspection needs no arguments and
 * reports counts and a malformed flag.
 */
#include "platform/text/CompositeFormat.h"

#include <gtest/gtest.h>

#include <string>

using pf::FormatComposite;

TEST(CompositeFormat, ReplacesPlaceholdersByIndex) {
    struct Case {
        const char* format;
        std::string expected;
    };
    // The arguments are 12 and "x". Width 4 pads "12" with two spaces on the left and width -4
    // pads on the right. The D3 specifier is accepted but changes nothing, so the result is 12 and
    // not 012.
    const Case cases[] = {
        {"STAGE {0}", "STAGE 12"},
        {"{1}/{0}", "x/12"},
        {"{0}{0}", "1212"},
        {"GameID : {0}", "GameID : 12"},
        {"no placeholder", "no placeholder"},
        {"{ 0 }", "12"},
        {"[{0,4}]", "[  12]"},
        {"[{0,-4}]", "[12  ]"},
        {"{0:D3}", "12"},
        {"{{0}} {0}", "{0} 12"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatComposite(c.format, {12, "x"}), c.expected) << c.format;
}

TEST(CompositeFormat, MalformedOrMissingPlaceholdersPassThrough) {
    struct Case {
        const char* format;
        std::string expected;
    };
    const Case cases[] = {
        {"{1}", "{1}"},               // no such argument
        {"a {0", "a {0"},             // not closed
        {"{x}", "{x}"},               // not an index
        {"{}", "{}"},                 // empty
        {"a } b", "a } b"},           // lone closing brace
        {"{-1}", "{-1}"},             // negative index
        {"{0,9999}", "{0,9999}"},     // width out of reason
        {"{99999999}", "{99999999}"}, // index that would overflow
        {"{0:{0}}", "{0:v}"},         // brace after the colon: only the inner one formats
        {"{", "{"},
        {"}", "}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatComposite(c.format, {"v"}), c.expected) << c.format;
}

TEST(CompositeFormat, ArgumentsReadAsTheGameShowsThem) {
    // 3000000000 is above the signed 32-bit maximum of 2147483647, so it prints correctly only if
    // it stays unsigned.
    EXPECT_EQ(FormatComposite("{0} {1} {2} {3}", {-5, 3000000000u, 2.0f, 1.5}), "-5 3000000000 2 1.5");
    EXPECT_EQ(FormatComposite("X{0}", {0.1f}), "X0.1");
    EXPECT_EQ(FormatComposite("{0}", {std::string("한국어")}), "한국어");
    // Width counts characters, not bytes.
    EXPECT_EQ(FormatComposite("[{0,4}]", {"골드"}), "[  골드]");
}

TEST(CompositeFormat, InspectCountsDistinctPlaceholders) {
    EXPECT_EQ(pf::InspectPlaceholders("{0}/{1} {0}").distinct, 2);
    // highest is one past the largest index: {1} gives 2, the number of arguments the format
    // needs.
    EXPECT_EQ(pf::InspectPlaceholders("{0}/{1} {0}").highest, 2);
    EXPECT_EQ(pf::InspectPlaceholders("none {{0}}").distinct, 0);
    EXPECT_FALSE(pf::InspectPlaceholders("{{0}}").malformed);
    EXPECT_TRUE(pf::InspectPlaceholders("{0").malformed);
    EXPECT_TRUE(pf::InspectPlaceholders("a } b").malformed);
}
