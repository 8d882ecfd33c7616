/*
 * Routes log lines to the installed sink, or to stderr when there is none. One mutex guards both
 * writing and swapping the sink.
 */
#include "platform/log/EngineLog.h"

#include <cstdio>
#include <mutex>

namespace pf {
namespace {
std::mutex g_mutex;
EngineLog::Sink g_sink;
} // namespace

const char* ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

void EngineLog::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(g_mutex);
    if (g_sink) {
        // Called with the mutex held, so a sink must not log or call SetSink itself.
        g_sink(level, text);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(text.size()), text.data());
}

EngineLog::Sink EngineLog::SetSink(Sink sink) {
    std::lock_guard lock(g_mutex);
    Sink old = std::move(g_sink);
    g_sink = std::move(sink);
    return old;
}

} // namespace pf
