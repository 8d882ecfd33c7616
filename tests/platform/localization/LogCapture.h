// Collects engine-log lines for the duration of a test.
#pragma once

#include "platform/log/EngineLog.h"

#include <string>
#include <vector>

// Replaces the engine's log sink while it lives and puts the earlier one back at the end, so
// nested captures must end in reverse order. The sink holds this, so the object mustn't be copied
// or moved.
class LogCapture {
public:
    LogCapture() {
        m_Old = pf::EngineLog::SetSink([this](pf::LogLevel level, std::string_view text) {
            lines.push_back(std::string(pf::ToString(level)) + ": " + std::string(text));
        });
    }
    ~LogCapture() { pf::EngineLog::SetSink(m_Old); }
    bool Contains(std::string_view part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    pf::EngineLog::Sink m_Old;
};
