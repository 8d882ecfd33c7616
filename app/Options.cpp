/*
 * Turns the command line into an AppOptions and holds the help text. ParseOptions walks the
 * arguments once from left to right, matches each against the known names and reads numbers
 * through ParseNumber. A bad argument comes back as text in the error field, and the first one
 * ends the walk. Callers must therefore look at error before the other fields, which may be only
 * partly filled.
 */
#include "app/Options.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace {

template <class T> bool ParseNumber(std::string_view text, T& out) {
    // from_chars skips no spaces and takes no plus sign, and the end check rejects leftovers: "30"
    // passes, "30x" and "" fail. A number too large for T fails through ec, as does "-1" for an
    // unsigned T.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

} // namespace

const char* UsageText() {
    return "usage: pellimor [options]\n"
           "  --frames N         run N frames, then exit (default: until the window closes)\n"
           "  --headless         run without a window: nothing drawn, no sound card\n"
           "  --screenshot FILE  write the last frame drawn as a PNG (not with --headless)\n"
           "  --demo             play the current flow with injected swipes (a test harness)\n"
           "  --data-dir DIR     keep player data in DIR (default: $PELLIMOR_DATA_DIR,\n"
           "                     else $XDG_DATA_HOME/pellimor, else ~/.local/share/pellimor)\n"
           "  --seed S           seed of the random source (default 1)\n"
           "  --help             show this text\n"
           "Without a display the window draws offscreen (SDL's offscreen video driver).\n"
           "Playing: the mouse is the finger (press, drag, release to kick); Escape is back.\n";
}

AppOptions ParseOptions(int argc, char** argv) {
    AppOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](std::string_view name) -> std::optional<std::string_view> {
            // "--seed=7" yields "7". "--seed=" is too short to match here and is not the bare name
            // either, so it ends as nullopt and the option reports its error.
            if (arg.size() > name.size() + 1 && arg.substr(0, name.size()) == name && arg[name.size()] == '=')
                return arg.substr(name.size() + 1);
            // Moves the loop's own i past the value, so each option may call this only once.
            if (arg == name && i + 1 < argc) return std::string_view(argv[++i]);
            return std::nullopt;
        };
        auto starts = [&](std::string_view name) {
            // The name must stand alone or be followed by "=", so "--framesX" ends up as an
            // unknown option.
            return arg == name || arg.rfind(std::string(name) + "=", 0) == 0;
        };
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a bad option later in the line still sets error.
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--demo") {
            o.demo = true;
        } else if (starts("--screenshot")) {
            auto v = value("--screenshot");
            if (!v || v->empty())
                o.error = "--screenshot needs a file name";
            else
                o.screenshot = std::string(*v);
        } else if (starts("--frames")) {
            long long n = 0;
            auto v = value("--frames");
            if (!v || !ParseNumber(*v, n) || n < 0)
                o.error = "--frames needs a count of 0 or more";
            else
                o.frames = n;
        } else if (starts("--data-dir")) {
            auto v = value("--data-dir");
            if (!v || v->empty())
                o.error = "--data-dir needs a folder";
            else
                o.dataDir = std::string(*v);
        } else if (starts("--seed")) {
            std::uint32_t s = 0;
            auto v = value("--seed");
            if (!v || !ParseNumber(*v, s))
                o.error = "--seed needs a whole number";
            else
                o.seed = s;
        } else {
            o.error = "unknown option: " + std::string(arg);
        }
        if (!o.error.empty()) break;
    }
    // Checked after the loop so that the two options may come in either order; an earlier error
    // keeps its own message.
    if (o.error.empty() && o.headless && o.screenshot)
        o.error = "--screenshot needs drawing; drop --headless";
    return o;
}
