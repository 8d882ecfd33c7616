/*
 * Swaps in a capturing sink, logs one warning and puts the old sink back before the first assert,
 * so a failure cannot leave it installed.
 */
#include "platform/log/EngineLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(EngineLog, SinkReceivesLevelAndText) {
    std::vector<std::string> lines;
    auto old = pf::EngineLog::SetSink([&](pf::LogLevel level, std::string_view text) {
        lines.push_back(std::string(pf::ToString(level)) + ":" + std::string(text));
    });
    pf::EngineLog::Warning("Localization Null : x");
    pf::EngineLog::SetSink(old);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "warning:Localization Null : x");
}
