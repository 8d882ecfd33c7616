/*
 * Checks UTF-8 decoding, encoding and validation against each other, for sequences of one to four
 * bytes and for broken input.
 */
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

TEST(Utf8, DecodesEveryLengthAndRoundTrips) {
    // The sequences take 1, 2, 3 and 4 bytes, so ten bytes decode to four code points.
    const std::string text = "A\xC3\xA9\xE0\xB9\x84\xF0\x9F\x98\x80"; // A é ไ 😀
    const std::u32string cps = pf::DecodeUtf8(text);
    EXPECT_EQ(cps, (std::u32string{U'A', U'\u00E9', U'\u0E44', U'\U0001F600'}));
    std::string back;
    for (char32_t c : cps)
        pf::AppendUtf8(back, c);
    EXPECT_EQ(back, text);
    EXPECT_TRUE(pf::IsValidUtf8(text));
}

TEST(Utf8, BadBytesBecomeReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    // Each bad byte yields its own replacement character, so the three-byte surrogate gives three.
    // After \xFF decoding resumes at the next byte and keeps the 'a'.
    const Case cases[] = {
        {"\xFF"
         "a",
         {pf::kReplacementChar, U'a'}},                                                       // never valid
        {"\xC0\xAF", {pf::kReplacementChar, pf::kReplacementChar}},                           // overlong '/'
        {"\xED\xA0\x80", {pf::kReplacementChar, pf::kReplacementChar, pf::kReplacementChar}}, // surrogate
        {"\xE0\xB9", {pf::kReplacementChar, pf::kReplacementChar}},                           // cut short
        {"\x80", {pf::kReplacementChar}}, // stray continuation
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pf::DecodeUtf8(c.bytes), c.expected);
        EXPECT_FALSE(pf::IsValidUtf8(c.bytes));
    }
}
