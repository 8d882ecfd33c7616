/*
 * Splits CSV text into rows of cells in one forward pass, with index i and the line counter shared
 * by all steps. Quoted cells may hold commas, doubled quotes and line breaks. An unclosed quote
 * stops the parse with an error, and the rows finished before it stay in the result.
 */
#include "platform/format/Csv.h"

namespace pf {

CsvText ParseCsv(std::string_view text) {
    CsvText out;
    // Drops a UTF-8 byte order mark, which would otherwise join the first cell and hide its
    // opening quote.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

    std::size_t i = 0;
    int line = 1;
    const std::size_t n = text.size();
    // Consumes one line break at i when there is one.
    auto takeBreak = [&]() {
        if (i < n && text[i] == '\r') {
            ++i;
            if (i < n && text[i] == '\n') ++i;
            ++line;
            return true;
        }
        if (i < n && text[i] == '\n') {
            ++i;
            ++line;
            return true;
        }
        return false;
    };

    while (i < n) {
        CsvRow row;
        row.line = line;
        bool rowDone = false;
        while (!rowDone) {
            std::string cell;
            if (i < n && text[i] == '"') {
                const int openLine = line;
                ++i;
                bool closed = false;
                while (i < n) {
                    const char c = text[i];
                    if (c == '"') {
                        // A doubled quote stands for one: "a""b" in quotes reads as a"b.
                        if (i + 1 < n && text[i + 1] == '"') {
                            cell += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    // In a CR LF pair only the LF counts, so the pair adds one line.
                    if (c == '\n' || (c == '\r' && !(i + 1 < n && text[i + 1] == '\n'))) ++line;
                    cell += c;
                    ++i;
                }
                if (!closed) {
                    out.error = "line " + std::to_string(openLine) + ": a quoted cell is not closed";
                    out.errorLine = openLine;
                    return out;
                }
                // Text between the closing quote and the next comma is kept as it stands.
                while (i < n && text[i] != ',' && text[i] != '\n' && text[i] != '\r')
                    cell += text[i++];
            } else {
                while (i < n && text[i] != ',' && text[i] != '\n' && text[i] != '\r')
                    cell += text[i++];
            }
            row.cells.push_back(std::move(cell));
            // A comma always opens another cell, so "a," gives two cells, the second empty.
            if (i < n && text[i] == ',') {
                ++i;
                continue;
            }
            // A break at the end of the text adds no extra row, but a blank line gives a row with
            // one empty cell.
            takeBreak();
            rowDone = true;
        }
        out.rows.push_back(std::move(row));
    }
    return out;
}

} // namespace pf
