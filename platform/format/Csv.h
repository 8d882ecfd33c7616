// CSV text as rows of cells: comma-separated cells, a cell may be enclosed in
// double quotes (then it may hold commas, line breaks and doubled quotes).
// Line breaks are \n, \r\n or a lone \r. The reader never throws: an unclosed
// quote ends the text with an error, and the rows before it are kept.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pf {

struct CsvRow {
    std::vector<std::string> cells;
    int line = 0; // 1-based line on which the row starts
};

struct CsvText {
    std::vector<CsvRow> rows;
    std::string error; // empty when the whole text was read
    int errorLine = 0;

    bool Ok() const { return error.empty(); }
};

// A UTF-8 byte-order mark at the start is dropped. A final line break does not
// start another row; an empty line is a row of one empty cell.
CsvText ParseCsv(std::string_view text);

} // namespace pf
