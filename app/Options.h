// Command-line options of the pellimor executable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct AppOptions {
    std::optional<long long> frames;       // run this many frames, then exit
    bool headless = false;                 // no window and no drawing
    std::optional<std::string> screenshot; // PNG of the last frame drawn
    bool demo = false;                     // injected swipes play the current flow
    std::optional<std::string> dataDir;
    std::uint32_t seed = 1;
    bool help = false;
    std::string error; // set when the command line is bad
};

AppOptions ParseOptions(int argc, char** argv);
const char* UsageText();
