/*
 * Turns integer sequences into JSON arrays and back, and resolves stored enumeration text to a
 * number. Both array parsers treat a missing node as success, but one fills a fixed span and keeps
 * the entries it does not reach, while the other rebuilds a vector. EnumValueOf does not test
 * whether its result is a named member; RecordFieldReader does that afterwards.
 */
#include "foundation/CoreFN.h"

pf::JsonNode CoreFN::GetJsonIntArr(std::span<const int> values) {
    pf::JsonNode array = pf::JsonNode::MakeArray();
    for (int v : values)
        array.Append(pf::JsonNode::MakeInt(v));
    return array;
}

pf::JsonNode CoreFN::GetJsonIntList(const std::vector<int>& values) {
    return GetJsonIntArr(std::span<const int>(values.data(), values.size()));
}

bool CoreFN::ParserJsonIntArr(const pf::JsonNode* node, std::span<int> values, int limit) {
    if (!node) return true;
    if (!node->IsArray()) {
        Debug::Log(" ParserJsonIntList ListArrData Null Type : ");
        return false;
    }
    std::size_t n = node->Count();
    // A negative limit counts as 0, because converting it directly to size_t would give a huge
    // cap.
    std::size_t cap = limit < 0 ? 0 : static_cast<std::size_t>(limit);
    if (cap > values.size()) cap = values.size(); // never write past the caller's array
    if (n > cap) {
        Debug::LogErrorFormat("ParserJsonIntArr OverCount : {0}, {1}", n, limit);
        n = cap;
    }
    for (std::size_t i = 0; i < n; ++i)
        values[i] = node->At(i).AsInt();
    return true;
}

bool CoreFN::ParserJsonIntList(const pf::JsonNode* node, std::vector<int>& values) {
    values.clear();
    if (!node) return true;
    if (!node->IsArray()) {
        Debug::Log(" ParserJsonIntList ListArrData Null Type : ");
        return false;
    }
    values.reserve(node->Count());
    for (std::size_t i = 0; i < node->Count(); ++i)
        values.push_back(node->At(i).AsInt());
    return true;
}

std::optional<long long> CoreFN::EnumValueOf(std::span<const std::string_view> names, std::string_view text) {
    text = pf::TrimBlanks(text);
    if (text.empty()) return std::nullopt;
    char first = text.front();
    // A leading digit or sign settles the numeric path: if the number does not parse, no name
    // lookup follows.
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        auto number = pf::TryParseInt(text);
        if (!number) return std::nullopt;
        return *number;
    }
    long long combined = 0;
    while (true) {
        std::size_t comma = text.find(',');
        std::string_view piece = pf::TrimBlanks(text.substr(0, comma));
        bool found = false;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == piece) {
                // A name's value is its position in the list, so names at positions 1 and 2 joined
                // by a comma give 1 | 2 = 3.
                combined |= static_cast<long long>(i);
                found = true;
                break;
            }
        }
        // One unknown piece rejects the whole text, even when earlier pieces matched.
        if (!found) return std::nullopt;
        // The loop must end before remove_prefix: npos + 1 wraps to 0, so nothing would be removed
        // and the last piece would be read forever.
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return combined;
}
