// Helpers of the audio tests: a settable clock, log capture, temp folders and
// WAV files written on the spot.
#pragma once

#include "platform/log/EngineLog.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace audiotest {

// While it lives, log lines go to `lines` instead of the previous sink, which the destructor puts
// back. Captures must therefore end in the reverse order of their start. The sink holds `this`, so
// an object in use must stay where it is.
struct LogCapture {
    std::vector<std::pair<pf::LogLevel, std::string>> lines;
    pf::EngineLog::Sink old;
    LogCapture() {
        old = pf::EngineLog::SetSink([this](pf::LogLevel level, std::string_view text) {
            lines.emplace_back(level, std::string(text));
        });
    }
    ~LogCapture() { pf::EngineLog::SetSink(old); }
    int Count(pf::LogLevel level) const {
        int n = 0;
        for (const auto& l : lines)
            n += l.first == level;
        return n;
    }
};

// Builds a PCM file in memory: a 44-byte header and then zeros, which are silence at the default
// 16 bits. With the defaults, 22050 frames give 44100 data bytes and last one second.
inline std::vector<std::uint8_t> MakeWav(int frames, int rate = 22050, int channels = 1, int bits = 16) {
    auto put32 = [](std::vector<std::uint8_t>& v, std::uint32_t x) {
        // Lowest byte first, as WAV requires, whatever the byte order of the machine.
        for (int i = 0; i < 4; ++i)
            v.push_back(std::uint8_t(x >> (8 * i)));
    };
    auto put16 = [](std::vector<std::uint8_t>& v, std::uint16_t x) {
        v.push_back(std::uint8_t(x));
        v.push_back(std::uint8_t(x >> 8));
    };
    const std::uint32_t data = std::uint32_t(frames * channels * bits / 8);
    std::vector<std::uint8_t> v{'R', 'I', 'F', 'F'};
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data.
    put32(v, 36 + data);
    v.insert(v.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(v, 16);
    put16(v, 1);
    put16(v, std::uint16_t(channels));
    put32(v, std::uint32_t(rate));
    put32(v, std::uint32_t(rate * channels * bits / 8));
    put16(v, std::uint16_t(channels * bits / 8));
    put16(v, std::uint16_t(bits));
    v.insert(v.end(), {'d', 'a', 't', 'a'});
    put32(v, data);
    v.resize(v.size() + data, 0);
    return v;
}

// A fresh folder under the temp dir, removed at the end of the test.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        static int counter = 0;
        // The process id keeps test programs running side by side apart, and the counter separates
        // folders within one process.
        path = std::filesystem::temp_directory_path() /
               ("pellimor-audio-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        // With an error code, remove_all reports a failure instead of throwing, which a destructor
        // must not do.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path Write(const std::string& rel, const std::vector<std::uint8_t>& bytes) const {
        const auto file = path / rel;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // when its path is returned.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return file;
    }
};

} // namespace audiotest
