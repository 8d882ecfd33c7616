/*
 * Converts between UTF-8 bytes and code points, replacing what is malformed rather than failing.
 * DecodeUtf8 and IsValidUtf8 both step through the text with DecodeOne, which moves the shared
 * index forward on every call, so their loops end. The first keeps the characters and ignores the
 * error flag; the second does the opposite. AppendUtf8 goes the other way, one code point at a
 * time.
 */
#include "platform/text/Utf8.h"

namespace pf {
namespace {

// Decodes one sequence at text[i]; advances i. Returns kReplacementChar and
// sets ok=false for overlong forms, surrogates, truncation and stray bytes.
char32_t DecodeOne(std::string_view text, std::size_t& i, bool& ok) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int length = 0;
    char32_t cp = 0;
    // The smallest code point that needs this length; a lower result means an overlong form. C0 80
    // decodes to 0, below 0x80, and is rejected.
    char32_t minimum = 0;
    if ((b0 & 0xE0) == 0xC0) {
        length = 2;
        cp = b0 & 0x1F;
        minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3;
        cp = b0 & 0x0F;
        minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4;
        cp = b0 & 0x07;
        minimum = 0x10000;
    } else {
        ++i;
        ok = false;
        return kReplacementChar;
    }
    if (i + static_cast<std::size_t>(length) > text.size()) {
        // Failures step over one byte, not the whole claimed length, so a good character after a
        // broken lead survives: E2 82 41 gives U+FFFD, U+FFFD, 'A'.
        ++i;
        ok = false;
        return kReplacementChar;
    }
    for (int k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            ok = false;
            return kReplacementChar;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        ok = false;
        return kReplacementChar;
    }
    i += static_cast<std::size_t>(length);
    return cp;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // A character takes at least one byte, so the byte count is an upper bound for the result.
    out.reserve(text.size());
    bool ok = true;
    for (std::size_t i = 0; i < text.size();)
        out.push_back(DecodeOne(text, i, ok));
    return out;
}

bool IsValidUtf8(std::string_view text) {
    // DecodeOne clears the flag but never sets it back, so the loop stops at the first error.
    // Empty text is valid.
    bool ok = true;
    for (std::size_t i = 0; i < text.size() && ok;)
        DecodeOne(text, i, ok);
    return ok;
}

void AppendUtf8(std::string& out, char32_t cp) {
    // Surrogates and values past U+10FFFF have no UTF-8 form, so U+FFFD is written in their place
    // as three bytes.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementChar;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

} // namespace pf
