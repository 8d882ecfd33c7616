// The JSON text form of saved records: a fixed writer (every value quoted, ", "
// between entries, "[ " and " ]" around arrays) and the lenient reader that
// accepts what earlier builds stored.
#pragma once

#include "platform/format/JsonNode.h"
#include "platform/format/JsonReadResult.h"

#include <string>
#include <string_view>

namespace pf {

std::string WriteJsonText(const JsonNode& node);
void AppendJsonText(const JsonNode& node, std::string& out);
void AppendEscapedJson(std::string_view text, std::string& out);

// Returns the first object or array opened in the text (no node when there is
// none). Empty values are dropped, so their keys read as missing. Errors: an
// unterminated quote, a closing bracket without an opening one, and nesting or
// size beyond the limits.
JsonReadResult ParseJsonText(std::string_view text, const JsonReadLimits& limits = {});

inline constexpr std::string_view kJsonErrorQuotes = "JSON Parse: Quotation marks seems to be messed up.";
inline constexpr std::string_view kJsonErrorClosing = "JSON Parse: Too many closing brackets";
inline constexpr std::string_view kJsonErrorDepth = "JSON Parse: Nesting too deep";
inline constexpr std::string_view kJsonErrorNodes = "JSON Parse: Too many nodes";

} // namespace pf
