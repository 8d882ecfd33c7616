/*
 * Converts between bytes and Base64 text in groups of three bytes and four characters, passing
 * each group through one 24-bit number. The encoder pads a short last group; the decoder looks
 * characters up in a reverse table built at compile time and gives up at the first misplaced one.
 */
#include "platform/format/Base64.h"

#include <array>

namespace pf {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    // Marks each byte outside the alphabet, because 0 is the valid value of 'A'.
    for (auto& v : table)
        v = -1;
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}
constexpr auto kDecode = MakeDecodeTable();

bool IsSkipped(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The bytes of "Man" split into the 6-bit values 19, 22, 5 and 46, which give "TWFu".
        std::uint32_t v = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    std::size_t rest = bytes.size() - i;
    // One byte fills two characters, the second ending in four zero bits: "M" becomes "TQ==".
    if (rest == 1) {
        std::uint32_t v = std::uint32_t{bytes[i]} << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        std::uint32_t v = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t quad[4];
    int filled = 0;
    int padding = 0;
    for (char c : text) {
        if (IsSkipped(c)) continue;
        if (c == '=') {
            // Padding only in the last two places of the final group.
            if (filled < 2) return std::nullopt;
            quad[filled++] = 0;
            ++padding;
        } else {
            // The cast keeps characters above 127 from becoming a negative index.
            std::int8_t v = kDecode[static_cast<unsigned char>(c)];
            if (v < 0 || padding > 0) return std::nullopt;
            quad[filled++] = static_cast<std::uint32_t>(v);
        }
        if (filled == 4) {
            std::uint32_t v = (quad[0] << 18) | (quad[1] << 12) | (quad[2] << 6) | quad[3];
            out.push_back(static_cast<std::uint8_t>(v >> 16));
            if (padding < 2) out.push_back(static_cast<std::uint8_t>(v >> 8));
            if (padding < 1) out.push_back(static_cast<std::uint8_t>(v));
            filled = 0;
            // With padding above zero, a later letter is refused; a later '=' fails the filled < 2
            // test.
            if (padding > 0) padding = 3; // nothing may follow a padded group
        }
    }
    // Catches an incomplete last group, such as "TWF".
    if (filled != 0) return std::nullopt;
    return out;
}

} // namespace pf
