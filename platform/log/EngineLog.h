// The engine's log: the few lines that must reach an operator go to stderr with
// a level. Tests can capture lines through a sink.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pf {

enum class LogLevel { Info, Warning, Error };

class EngineLog {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Replaces the stderr output (nullptr restores it); returns the previous sink.
    static Sink SetSink(Sink sink);
};

const char* ToString(LogLevel level);

} // namespace pf
