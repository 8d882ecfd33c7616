// Shared helpers for the storage tests: a temporary folder and a log capture.
#pragma once

#include "platform/log/EngineLog.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace pf::test {

// Owns one fresh directory for the life of a test. Copying is deleted because two owners would
// both remove the same tree.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pellimor-kv-XXXXXX").string();
        // mkdtemp overwrites the trailing X characters in place, so it needs the string's writable
        // buffer. If it fails, m_path stays empty and the destructor removes nothing.
        if (mkdtemp(pattern.data()) != nullptr) m_path = pattern;
    }
    ~TempDir() {
        std::error_code error;
        // With the error_code overload a filesystem error is reported in error instead of being
        // thrown out of the destructor.
        if (!m_path.empty()) std::filesystem::remove_all(m_path, error);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

class LogCapture {
public:
    LogCapture() {
        // The sink captures this, so the object must stay at one address until the destructor puts
        // the previous sink back. Nested captures must end in reverse order.
        m_previous = EngineLog::SetSink([this](LogLevel level, std::string_view text) {
            m_lines.push_back(std::string(ToString(level)) + ": " + std::string(text));
        });
    }
    ~LogCapture() { EngineLog::SetSink(std::move(m_previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return m_lines; }
    // rfind at position 0 is a prefix test, so level must be the whole text before ": ", while
    // part may match anywhere in the line.
    bool Has(std::string_view level, std::string_view part) const {
        for (const auto& line : m_lines)
            if (line.rfind(std::string(level) + ": ", 0) == 0 && line.find(part) != std::string::npos)
                return true;
        return false;
    }

private:
    EngineLog::Sink m_previous;
    std::vector<std::string> m_lines;
};

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadFile(const std::filesystem::path& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Names in `dir` that carry the move-aside suffix.
inline std::vector<std::filesystem::path> MovedAside(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
            found.push_back(entry.path());
    return found;
}

} // namespace pf::test
