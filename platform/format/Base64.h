// Standard Base64 (A-Z a-z 0-9 + /, "=" padding), one line without breaks.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

std::string Base64Encode(std::span<const std::uint8_t> bytes);

// Blanks and line breaks are skipped; anything else outside the alphabet, a
// length that is not a multiple of four or misplaced padding gives nullopt.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

} // namespace pf
