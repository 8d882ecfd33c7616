// Every interface text by key, one column per language code. Loaded from a
// CSV text (RFC 4180 quoting: fields in double quotes may hold commas, line
// breaks and doubled quotes) whose header row is "key" followed by the codes.
// Broken rows are logged with their line number and left out; the rest loads.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pf {

class LocalizationTable {
public:
    LocalizationTable() = default;

    // Parses the text; `source` names it in log lines. A header that is not
    // usable gives an empty table (no languages, no keys) and an error line.
    static LocalizationTable FromCsv(std::string_view text, std::string_view source);
    // Reads a file; a missing or unreadable file gives an empty table and an error line.
    static LocalizationTable FromFile(const std::string& path);

    const std::vector<std::string>& Languages() const { return m_Languages; }
    std::optional<std::size_t> LanguageIndex(std::string_view code) const;

    bool HasKey(std::string_view key) const { return Row(key) != nullptr; }
    // The cell, or nothing when the key or the column does not exist.
    const std::string* Find(std::string_view key, std::size_t language) const;
    // Keys in file order.
    const std::vector<std::string>& Keys() const { return m_Keys; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    const std::vector<std::string>* Row(std::string_view key) const;

    std::vector<std::string> m_Languages;
    std::vector<std::string> m_Keys;
    std::unordered_map<std::string, std::vector<std::string>, Hash, std::equal_to<>> m_Rows;
};

} // namespace pf
