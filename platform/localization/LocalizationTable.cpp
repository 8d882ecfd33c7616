/*
 * Reads a CSV table of localized texts and looks texts up by key and language index. FromFile
 * loads the bytes and passes them to FromCsv, which has SplitRecords cut them into records and
 * then checks the header and each row. A bad header gives an empty table, while a bad row is
 * logged and left out, so the rest stays usable. Kept rows have one text per language, in the
 * order of m_Languages, which is what lets an index from LanguageIndex work in Find.
 */
#include "platform/localization/LocalizationTable.h"

#include "platform/log/EngineLog.h"
#include "platform/text/Utf8.h"

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace pf {
namespace {

// An error travels with its record instead of stopping the split, so FromCsv can report it with
// its line and go on to the next one.
struct Record {
    int line = 0; // line where the record starts, from 1
    std::vector<std::string> fields;
    std::string error; // empty when the record is sound
};

// Splits RFC 4180 records. CR LF and LF both end a record; a quoted field keeps
// its line breaks as written, with CR LF reduced to LF.
std::vector<Record> SplitRecords(std::string_view text) {
    std::vector<Record> records;
    // Breaks inside quoted fields are counted too, so a record after a multi-line text still gets
    // its true line in the file.
    int line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        Record rec;
        rec.line = line;
        std::string field;
        bool endOfRecord = false;
        // Each turn reads one field and then what ends it: a comma, a line break or the end of the
        // text.
        while (!endOfRecord) {
            field.clear();
            if (i < text.size() && text[i] == '"') {
                ++i;
                bool closed = false;
                while (i < text.size()) {
                    const char c = text[i];
                    if (c == '"') {
                        // Two quotes inside a quoted field stand for one: "say ""hi""" reads as
                        // say "hi".
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            field.push_back('"');
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    // Only the CR is skipped. The next turn handles the LF, so the break is stored
                    // and counted once.
                    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                        ++i;
                        continue;
                    }
                    if (c == '\n') ++line;
                    field.push_back(c);
                    ++i;
                }
                if (!closed) {
                    // The open quote has swallowed the rest of the text, so this becomes the last
                    // record.
                    rec.error = "a quoted field is not closed";
                    i = text.size();
                }
                // Only a separator or the end of the record may follow the closing quote.
                if (closed && i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                    if (rec.error.empty()) rec.error = "text after a closing quote";
                    // Skips the stray text up to the next separator, so the following fields are
                    // still split in the right places.
                    while (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r')
                        ++i;
                }
            } else {
                while (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                    // Only the first error of a record is kept. Reading goes on so that the next
                    // record starts where it should.
                    if (text[i] == '"' && rec.error.empty()) rec.error = "a quote inside an unquoted field";
                    field.push_back(text[i]);
                    ++i;
                }
            }
            rec.fields.push_back(field);
            if (i >= text.size()) {
                endOfRecord = true;
            } else if (text[i] == ',') {
                // The inner loop runs again even if the text ends here, so "a," gives two fields,
                // the second one empty. A final line break, by contrast, adds no further record.
                ++i;
            } else {
                // CR LF, LF and a lone CR each end the record and count as one line.
                if (text[i] == '\r') ++i;
                if (i < text.size() && text[i] == '\n') ++i;
                ++line;
                endOfRecord = true;
            }
        }
        records.push_back(std::move(rec));
    }
    return records;
}

std::string Where(std::string_view source, int line) {
    std::ostringstream s;
    s << "Localization table " << source << " line " << line << ": ";
    return s.str();
}

// An empty line splits into one empty field, whereas a line holding only a comma has two and is
// not blank.
bool IsBlank(const Record& rec) {
    return rec.fields.size() == 1 && rec.fields[0].empty();
}

} // namespace

LocalizationTable LocalizationTable::FromCsv(std::string_view text, std::string_view source) {
    LocalizationTable table;
    // A UTF-8 byte order mark would otherwise become part of the first field, and the test for
    // "key" would fail.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<Record> records = SplitRecords(text);

    std::size_t first = 0;
    while (first < records.size() && IsBlank(records[first]))
        ++first;
    if (first == records.size()) {
        EngineLog::Error(Where(source, 1) + "no header row");
        return table;
    }
    const Record& header = records[first];
    // Two fields are the least that makes sense: the key column and one language.
    if (!header.error.empty() || header.fields.size() < 2 || header.fields[0] != "key") {
        EngineLog::Error(Where(source, header.line) + "the header must be \"key\" and the language codes");
        return table;
    }
    std::set<std::string> seenCodes;
    for (std::size_t c = 1; c < header.fields.size(); ++c) {
        const std::string& code = header.fields[c];
        if (code.empty() || !seenCodes.insert(code).second) {
            EngineLog::Error(Where(source, header.line) + "empty or repeated language code \"" + code + "\"");
            return table;
        }
    }
    // Set only once all codes have passed, so every early return above leaves a table without
    // languages.
    table.m_Languages.assign(header.fields.begin() + 1, header.fields.end());

    for (std::size_t r = first + 1; r < records.size(); ++r) {
        Record& rec = records[r];
        if (IsBlank(rec)) continue;
        const std::string at = Where(source, rec.line);
        if (!rec.error.empty()) {
            EngineLog::Error(at + rec.error + "; row skipped");
            continue;
        }
        // Equal counts are what make m_Languages[c - 1] valid below and give each stored row a
        // text slot for every language.
        if (rec.fields.size() != header.fields.size()) {
            EngineLog::Error(at + std::to_string(rec.fields.size()) + " fields, " +
                             std::to_string(header.fields.size()) + " expected; row skipped");
            continue;
        }
        bool valid = true;
        for (const std::string& f : rec.fields)
            valid = valid && IsValidUtf8(f);
        if (!valid) {
            EngineLog::Error(at + "bytes that are not UTF-8; row skipped");
            continue;
        }
        // Refers into the record. The texts are moved out from field 1 onwards, so the key is
        // still intact when it is stored.
        const std::string& key = rec.fields[0];
        if (key.empty()) {
            EngineLog::Error(at + "empty key; row skipped");
            continue;
        }
        if (table.m_Rows.count(key)) {
            EngineLog::Error(at + "repeated key \"" + key + "\"; the first row is kept");
            continue;
        }
        // An empty text only earns a warning; the row is kept with an empty string in that place.
        for (std::size_t c = 1; c < rec.fields.size(); ++c)
            if (rec.fields[c].empty())
                EngineLog::Warning(at + "no " + table.m_Languages[c - 1] + " text for \"" + key + "\"");
        // Dropping the key column shifts the texts by one: column 1 becomes index 0, the same
        // index its language has in m_Languages.
        std::vector<std::string> texts(std::make_move_iterator(rec.fields.begin() + 1),
                                       std::make_move_iterator(rec.fields.end()));
        table.m_Keys.push_back(key);
        table.m_Rows.emplace(key, std::move(texts));
    }
    return table;
}

LocalizationTable LocalizationTable::FromFile(const std::string& path) {
    // Binary mode passes the bytes on unchanged, leaving line breaks to SplitRecords.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        EngineLog::Error("Localization table " + path + ": cannot be read; every text shows its key");
        return {};
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromCsv(text, path);
}

// Compares exactly, including case; looser matching of device cultures is not done here.
std::optional<std::size_t> LocalizationTable::LanguageIndex(std::string_view code) const {
    for (std::size_t i = 0; i < m_Languages.size(); ++i)
        if (m_Languages[i] == code) return i;
    return std::nullopt;
}

const std::vector<std::string>* LocalizationTable::Row(std::string_view key) const {
    const auto it = m_Rows.find(key);
    return it == m_Rows.end() ? nullptr : &it->second;
}

// An unknown key or an index past the row gives nullptr, but an empty text gives a pointer to an
// empty string, so a caller can tell the two apart. The pointer aims into the table and must not
// outlive it.
const std::string* LocalizationTable::Find(std::string_view key, std::size_t language) const {
    const std::vector<std::string>* row = Row(key);
    if (!row || language >= row->size()) return nullptr;
    return &(*row)[language];
}

} // namespace pf
