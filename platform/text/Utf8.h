// UTF-8 to code points, for measuring and font checks. Bad bytes never stop the
// decode: each one becomes U+FFFD so the caller still sees the rest of the text.
#pragma once

#include <string>
#include <string_view>

namespace pf {

inline constexpr char32_t kReplacementChar = 0xFFFD;

std::u32string DecodeUtf8(std::string_view text);
bool IsValidUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);

} // namespace pf
