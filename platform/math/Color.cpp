/*
 * Turns hex colour text into float channels. TryParseHex does the parsing, and FromHex adds the
 * fallback and a warning with an excerpt of the bad text.
 */
#include "platform/math/Color.h"

#include "platform/log/EngineLog.h"

#include <string>

namespace pf {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Bad input may hold any bytes: show a short, printable excerpt.
std::string Printable(std::string_view text) {
    std::string out;
    for (char c : text.substr(0, 32))
        out += (c >= 0x20 && c < 0x7f) ? c : '?';
    if (text.size() > 32) out += "...";
    return out;
}

} // namespace

bool Color::TryParseHex(std::string_view text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // Alpha starts at 255, so the six-digit form is opaque.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    // i is 0, 2, 4 and, for nine characters, 6; i + 2 stays within the text because its length is
    // odd.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) return false;
        // "#FF8000" gives 255, 128 and 0: the middle pair is 8 * 16 + 0.
        bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    out = Color32{bytes[0], bytes[1], bytes[2], bytes[3]}.ToColor();
    return true;
}

Color Color::FromHex(std::string_view text, Color fallback) {
    Color c;
    if (TryParseHex(text, c)) return c;
    EngineLog::Warning("Color: not a #RRGGBB[AA] colour: \"" + Printable(text) + "\"; using the fallback");
    return fallback;
}

} // namespace pf
