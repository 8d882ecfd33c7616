/*
 * Checks colour parsing, byte conversion and arithmetic. The fixture routes the engine log into
 * two parallel vectors for the length of a test, so hex parsing is judged both by the colour it
 * returns and by the warnings it emits. The plain tests at the end need no log.
 */
#include "platform/math/Color.h"

#include "platform/log/EngineLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pf::Color;
using pf::Color32;

class ColorHex : public testing::Test {
protected:
    void SetUp() override {
        // The lambda captures this, so the sink must be gone before the fixture is destroyed;
        // TearDown sees to that by restoring m_Previous.
        m_Previous = pf::EngineLog::SetSink([this](pf::LogLevel level, std::string_view text) {
            m_Levels.push_back(level);
            m_Lines.emplace_back(text);
        });
    }
    void TearDown() override { pf::EngineLog::SetSink(m_Previous); }

    std::vector<pf::LogLevel> m_Levels;
    std::vector<std::string> m_Lines;
    pf::EngineLog::Sink m_Previous;
};

TEST_F(ColorHex, ParsesSixAndEightDigits) {
    const struct {
        const char* text;
        Color32 expected;
    } cases[] = {
        {"#FF0000", {255, 0, 0, 255}},
        {"#00ff7f", {0, 255, 127, 255}},
        {"#12345678", {0x12, 0x34, 0x56, 0x78}},
        {"#aBcDeF00", {0xab, 0xcd, 0xef, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Color::FromHex(c.text).ToColor32(), c.expected) << c.text;
    EXPECT_TRUE(m_Lines.empty());
}

TEST_F(ColorHex, BadTextLogsAndFallsBack) {
    // The last entry passes its length, 7, because a NUL inside it would end a plain C string
    // after three characters. Its literal is split so that \0 and the zeros behind it are not read
    // as one octal escape.
    const std::string bad[] = {"",
                               "#",
                               "FF0000",
                               "#FF000",
                               "#FF00000",
                               "#GG0000",
                               "#FF0000 ",
                               "#12345678AA",
                               std::string("#FF\0"
                                           "000",
                                           7)};
    for (const std::string& text : bad) {
        EXPECT_EQ(Color::FromHex(text), Color::White()) << text;
        EXPECT_EQ(Color::FromHex(text, Color::Clear()), Color::Clear()) << text;
        Color untouched = Color::Red();
        EXPECT_FALSE(Color::TryParseHex(text, untouched));
        EXPECT_EQ(untouched, Color::Red());
    }
    // Each FromHex call logs once and TryParseHex stays silent, so nine texts give 18 lines.
    ASSERT_EQ(m_Lines.size(), std::size(bad) * 2);
    EXPECT_EQ(m_Levels[0], pf::LogLevel::Warning);
    EXPECT_NE(m_Lines.back().find("#FF?000"), std::string::npos); // the NUL is shown, not passed on
}

TEST(Color, BytesRoundTripAndClamp) {
    for (int v = 0; v < 256; ++v) {
        auto b = static_cast<std::uint8_t>(v);
        Color32 c{b, b, b, b};
        EXPECT_EQ(c.ToColor().ToColor32(), c);
    }
    // 0.5 * 255 = 127.5 rounds up to 128, while 2 and -1 clamp to 255 and 0.
    EXPECT_EQ((Color{2.0f, -1.0f, 0.5f, 1.0f}).ToColor32(), (Color32{255, 0, 128, 255}));
}

TEST(Color, ArithmeticAndLerp) {
    // Sums are not clamped, so the two alphas add up to 2.
    EXPECT_EQ(Color::Red() + Color::Green(), (Color{1, 1, 0, 2}));
    EXPECT_EQ(Color::White() * 0.5f, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(Color::White() * Color::Gray(), Color::Gray());
    EXPECT_EQ(pf::Lerp(Color::Black(), Color::White(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(pf::Lerp(Color::Black(), Color::White(), 3.0f), Color::White());
    EXPECT_EQ(pf::Lerp(Color::White(), Color::Clear(), 1.0f).a, 0.0f);
}

} // namespace
