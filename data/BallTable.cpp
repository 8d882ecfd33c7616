/*
 * Loads a nine-column CSV text into rows of strings and searches them by any column. One table of
 * member pointers ties column positions to Row fields, and both loading and printing walk it. The
 * named Find functions are generated by a macro and forward to two shared linear searches. Values
 * stay text throughout, so nothing here checks that a price is a number.
 */
#include "data/BallTable.h"

#include "platform/format/Csv.h"
#include "platform/log/EngineLog.h"

namespace {

using Field = std::string BallTable::Row::*;
// The order is the CSV column order: cell 3 goes to Energy. Reordering entries changes both what
// Load reads and what ToString prints.
constexpr Field kFields[] = {&BallTable::Row::Name,   &BallTable::Row::Price, &BallTable::Row::Xp,
                             &BallTable::Row::Energy, &BallTable::Row::Coin,  &BallTable::Row::Ticket,
                             &BallTable::Row::Bonus,  &BallTable::Row::Score, &BallTable::Row::GameMode};

} // namespace

std::string BallTable::Row::ToString() const {
    std::string out = "{";
    for (std::size_t k = 0; k < std::size(kFields); ++k) {
        if (k) out += ", ";
        out += this->*kFields[k];
    }
    return out + "}";
}

// Replaces the earlier rows, so pointers handed out by GetAt or a Find function before this call
// must not be used after it.
void BallTable::Load(const pf::TextAsset& asset) {
    rowList.clear();
    const pf::CsvText grid = pf::ParseCsv(asset.text);
    // A parse error is only logged; whatever rows the grid holds are still read.
    if (!grid.Ok()) pf::EngineLog::Error("Ball table: " + grid.error);
    for (std::size_t r = 1; r < grid.rows.size(); ++r) {
        const pf::CsvRow& line = grid.rows[r];
        // Cells beyond the ninth are ignored; only a short row is dropped.
        if (line.cells.size() < std::size(kFields)) {
            pf::EngineLog::Error("Ball table, line " + std::to_string(line.line) + ": " +
                                 std::to_string(line.cells.size()) +
                                 " cells where 9 are expected; the row is left out");
            continue;
        }
        Row row;
        for (std::size_t k = 0; k < std::size(kFields); ++k)
            row.*kFields[k] = line.cells[k];
        rowList.push_back(std::move(row));
    }
    // Set even after a parse error or with no rows, so it tells that Load ran, not that data
    // exists.
    isLoaded = true;
}

const BallTable::Row* BallTable::GetAt(int i) const {
    if (i < 0 || i >= NumRows()) return nullptr;
    return &rowList[static_cast<std::size_t>(i)];
}

// Compares whole texts exactly, in file order: "100" does not match "0100".
const BallTable::Row* BallTable::FindFirst(std::string Row::*field, std::string_view t) const {
    for (const Row& row : rowList)
        if (row.*field == t) return &row;
    return nullptr;
}

// Returns copies, which outlive a later Load, unlike the pointer from FindFirst; no match gives an
// empty vector.
std::vector<BallTable::Row> BallTable::FindEvery(std::string Row::*field, std::string_view t) const {
    std::vector<Row> out;
    for (const Row& row : rowList)
        if (row.*field == t) out.push_back(row);
    return out;
}

// The argument is both pasted into the function names and used as the field: Price yields
// Find_Price and FindAll_Price over Row::Price. A new column needs a field, a kFields entry,
// header declarations and a line below.
#define BALL_TABLE_FIND_PAIR(Name)                                                                           \
    const BallTable::Row* BallTable::Find_##Name(std::string_view t) const {                                 \
        return FindFirst(&Row::Name, t);                                                                     \
    }                                                                                                        \
    std::vector<BallTable::Row> BallTable::FindAll_##Name(std::string_view t) const {                        \
        return FindEvery(&Row::Name, t);                                                                     \
    }

BALL_TABLE_FIND_PAIR(Name)
BALL_TABLE_FIND_PAIR(Price)
BALL_TABLE_FIND_PAIR(Xp)
BALL_TABLE_FIND_PAIR(Energy)
BALL_TABLE_FIND_PAIR(Coin)
BALL_TABLE_FIND_PAIR(Ticket)
BALL_TABLE_FIND_PAIR(Bonus)
BALL_TABLE_FIND_PAIR(Score)
BALL_TABLE_FIND_PAIR(GameMode)

#undef BALL_TABLE_FIND_PAIR
