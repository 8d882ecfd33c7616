/*
 * Pins down the text and number rules that a count on a label rests on. Label text is first cut at
 * its percent or plus sign where it has one, then parsed into an int or a real, with an empty
 * optional for text that is refused. The step function then gives the whole number to show at a
 * given fraction of the way, and the saturating sum keeps totals inside the int range.
 */
#include "presentation/CountNumberText.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

namespace {

struct ParseCase {
    const char* text;
    std::optional<int> expected;
};

// Commas between digits are dropped and outer spaces ignored, but a leading comma, a bare sign or
// a trailing letter refuses the whole text; no partial number comes back.
TEST(CountNumberText, ReadsTheNumbersLabelsShowAndRefusesTheRest) {
    const ParseCase cases[] = {
        {"0", 0},
        {"1250", 1250},
        {"1,250", 1250},
        {"1,234,567", 1234567},
        {" 37 ", 37},
        {"-5", -5},
        {"-1,500", -1500},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", std::nullopt}, // past the int range
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {",100", std::nullopt},
        {"12a", std::nullopt},
        {"1.5", std::nullopt},
        {"+", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const ParseCase& c : cases)
        EXPECT_EQ(ParseCountNumber(c.text), c.expected) << '"' << c.text << '"';
}

// The two signs differ when missing: a text without a percent sign is returned whole, while one
// without a plus gives no piece. In "+12+3" the piece ends at the second plus, leaving "12".
TEST(CountNumberText, PercentAndPlusPiecesAreCutAtTheFirstSign) {
    EXPECT_EQ(PercentNumberPiece("37%"), "37");
    EXPECT_EQ(PercentNumberPiece("37"), "37");
    EXPECT_EQ(PercentNumberPiece("5%%"), "5");
    EXPECT_EQ(PlusNumberPiece("+120"), std::optional<std::string_view>("120"));
    EXPECT_EQ(PlusNumberPiece("+12+3"), std::optional<std::string_view>("12"));
    EXPECT_EQ(PlusNumberPiece("120"), std::nullopt);
    EXPECT_EQ(ParseCountNumber(*PlusNumberPiece("+1,500")), 1500);
}

TEST(CountNumberText, RealNumbers) {
    EXPECT_EQ(ParseCountReal("2.5"), 2.5f);
    EXPECT_EQ(ParseCountReal(" -0.25 "), -0.25f);
    EXPECT_EQ(ParseCountReal("7"), 7.f);
    EXPECT_EQ(ParseCountReal("7x"), std::nullopt);
    // Standard float parsing accepts this word, so the refusal is a rule of ParseCountReal itself.
    EXPECT_EQ(ParseCountReal("nan"), std::nullopt);
    EXPECT_EQ(ParseCountReal(""), std::nullopt);
}

TEST(CountNumberText, StepValuesAreExactIntegersAboveTheSingleFloatRange) {
    // 16,777,217 has no single-float value: a float count could never show it.
    EXPECT_EQ(CountStepValue(16777216, 16777218, 0.5f, false), 16777217);
    // Three quarters of the distance 10 is 7.5, so truncation adds 7 where rounding below adds 8.
    EXPECT_EQ(CountStepValue(2000000000, 2000000010, 0.75f, false), 2000000007);
    EXPECT_EQ(CountStepValue(2000000000, 2000000010, 0.75f, true), 2000000008); // 7.5 rounds away from zero
    // Both ends exact whatever the distance.
    EXPECT_EQ(CountStepValue(INT_MIN, INT_MAX, 0.f, false), INT_MIN);
    // The distance here is 4294967295, which does not fit an int, so the subtraction has to be
    // done in a wider type.
    EXPECT_EQ(CountStepValue(INT_MIN, INT_MAX, 1.f, false), INT_MAX);
    // Truncation is toward zero, as of the counted value (not of the distance).
    EXPECT_EQ(CountStepValue(-5, 0, 0.5f, false), -2);
    // Halfway from -5 to 0 is -2.5: truncated it is -2, rounded it is -3. Truncating the distance
    // 2.5 to 2 first would wrongly give -3 in both modes.
    EXPECT_EQ(CountStepValue(-5, 0, 0.5f, true), -3);
    // An overshooting ease cannot leave the int range.
    EXPECT_EQ(CountStepValue(0, INT_MAX, 1.2f, false), INT_MAX);
}

TEST(CountNumberText, SaturatingAdd) {
    EXPECT_EQ(SaturatingAdd(1000, 250), 1250);
    // A plain int sum would overflow here, which is undefined in C++; the result stops at the
    // limit instead.
    EXPECT_EQ(SaturatingAdd(INT_MAX - 5, 100), INT_MAX);
    EXPECT_EQ(SaturatingAdd(INT_MIN + 5, -100), INT_MIN);
}

} // namespace
