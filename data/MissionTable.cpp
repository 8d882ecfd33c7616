/*
 * Turns the mission CSV into rows of text and searches them. Load parses the text, checks the
 * width of each line, copies its cells into a Row by position through kColumns, and lets
 * CheckDefaults fill the blanks from kDefaults before the row is stored. The searches therefore
 * see the defaults, not the blanks: a row with an empty Score is found under "120". Pointers
 * returned by GetAt and the Find methods point into rowList, so they must not be kept across
 * another Load.
 */
#include "data/MissionTable.h"

#include "foundation/Debug.h"
#include "platform/format/Csv.h"
#include "platform/log/EngineLog.h"

#include <array>
#include <utility>

namespace {

using Field = std::string MissionTable::Row::*;
using R = MissionTable::Row;

// Ties a CSV position to a Row member. The index in kColumns is the column number, so an entry
// moved or inserted there changes which cell feeds which field.
struct Column {
    std::string_view name;
    Field field;
};

// CSV column order, which is the order the loader reads.
constexpr std::array<Column, MissionTable::kColumnCount> kColumns{{
    {"ID", &R::ID},
    {"ModeIcnNum", &R::ModeIcnNum},
    {"ModeGame", &R::ModeGame},
    {"ModeTarget", &R::ModeTarget},
    {"ModeTargetPersent", &R::ModeTargetPersent},
    {"ModeTargetSpeed", &R::ModeTargetSpeed},
    {"ModeTargetMinX", &R::ModeTargetMinX},
    {"ModeTargetMinY", &R::ModeTargetMinY},
    {"ModeTargetMaxX", &R::ModeTargetMaxX},
    {"ModeTargetMaxY", &R::ModeTargetMaxY},
    {"ModeBonus", &R::ModeBonus},
    {"ModeBonusPersent", &R::ModeBonusPersent},
    {"ModeBonusVisiblePersent", &R::ModeBonusVisiblePersent},
    {"ShootCount", &R::ShootCount},
    {"TimeAttack", &R::TimeAttack},
    {"GoalTargetPathCount", &R::GoalTargetPathCount},
    {"GoalTargetPathModeNum", &R::GoalTargetPathModeNum},
    {"PostNWallSide", &R::PostNWallSide},
    {"TargetMinScale", &R::TargetMinScale},
    {"TargetMaxScale", &R::TargetMaxScale},
    {"BallMinX", &R::BallMinX},
    {"BallMaxX", &R::BallMaxX},
    {"BallMinZ", &R::BallMinZ},
    {"BallMaxZ", &R::BallMaxZ},
    {"GoalKeeper", &R::GoalKeeper},
    {"InARow", &R::InARow},
    {"GoalCount", &R::GoalCount},
    {"Score", &R::Score},
    {"PointExactly", &R::PointExactly},
    {"MP", &R::MP},
    {"XP", &R::XP},
    {"WallPersent", &R::WallPersent},
    {"WallCount", &R::WallCount},
    {"WallRandomWidth", &R::WallRandomWidth},
    {"GoalKeeperVisible", &R::GoalKeeperVisible},
    {"StagePay", &R::StagePay},
    {"SkillPay", &R::SkillPay},
    {"ZazudovuShootPay", &R::ZazudovuShootPay},
    {"Languge_Ko", &R::Languge_Ko},
    {"Languge_En", &R::Languge_En},
    {"Languge_Ja", &R::Languge_Ja},
    {"Languge_Ch", &R::Languge_Ch},
    {"Languge_Ch_Chs", &R::Languge_Ch_Chs},
    {"Languge_Fr", &R::Languge_Fr},
    {"Languge_Ge", &R::Languge_Ge},
    {"Languge_Ru", &R::Languge_Ru},
    {"Languge_Th", &R::Languge_Th},
    {"Languge_vi", &R::Languge_vi},
    {"Languge_Ital", &R::Languge_Ital},
    {"Languge_Por", &R::Languge_Por},
    {"Languge_Spain", &R::Languge_Spain},
    {"Languge_Indonesia", &R::Languge_Indonesia},
}};

// What a blank cell becomes. With log false the value is filled in silently. Fields without an
// entry, such as ModeIcnNum or the language texts, stay blank.
struct Default {
    std::string_view name;
    Field field;
    std::string_view value;
    bool log;
};

// Defaults in the row's field order, the order in which they are checked.
constexpr std::array<Default, 30> kDefaults{{
    {"ModeGame", &R::ModeGame, "arcade", true},
    {"ModeTarget", &R::ModeTarget, "empty", true},
    {"ModeTargetPersent", &R::ModeTargetPersent, "20", true},
    {"ModeBonus", &R::ModeBonus, "empty", true},
    {"ModeBonusPersent", &R::ModeBonusPersent, "20", true},
    {"ModeBonusVisiblePersent", &R::ModeBonusVisiblePersent, "0", true},
    {"TargetMinScale", &R::TargetMinScale, "0.5", true},
    {"TargetMaxScale", &R::TargetMaxScale, "1", true},
    {"BallMinX", &R::BallMinX, "-15", true},
    {"BallMaxX", &R::BallMaxX, "15", true},
    {"BallMinZ", &R::BallMinZ, "16.5", true},
    {"BallMaxZ", &R::BallMaxZ, "35", true},
    {"ShootCount", &R::ShootCount, "10", true},
    {"GoalTargetPathCount", &R::GoalTargetPathCount, "0", true},
    {"GoalTargetPathModeNum", &R::GoalTargetPathModeNum, "0", true},
    {"GoalKeeper", &R::GoalKeeper, "0", true},
    {"InARow", &R::InARow, "0", true},
    {"GoalCount", &R::GoalCount, "0", true},
    {"Score", &R::Score, "120", true},
    {"PointExactly", &R::PointExactly, "0", true},
    {"MP", &R::MP, "100", true},
    {"XP", &R::XP, "10", true},
    {"TimeAttack", &R::TimeAttack, "0", true},
    {"StagePay", &R::StagePay, "0", false},
    {"SkillPay", &R::SkillPay, "0", false},
    {"WallPersent", &R::WallPersent, "20", true},
    {"WallCount", &R::WallCount, "3", true},
    {"GoalKeeperVisible", &R::GoalKeeperVisible, "1", true},
    {"PostNWallSide", &R::PostNWallSide, "none", true},
    {"ZazudovuShootPay", &R::ZazudovuShootPay, "100", false},
}};

// Also true when `from` is at or past the end, which is how a line of exactly 52 cells passes the
// check in Load.
bool AllEmpty(const std::vector<std::string>& cells, std::size_t from) {
    for (std::size_t i = from; i < cells.size(); ++i)
        if (!cells[i].empty()) return false;
    return true;
}

} // namespace

const std::vector<std::string_view>& MissionTable::ColumnNames() {
    // Built once by the lambda. The views point at the string literals in kColumns, so they never
    // dangle.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const Column& c : kColumns)
            out.push_back(c.name);
        return out;
    }();
    return names;
}

// at() throws for a column outside 0 to 51; a negative one becomes a huge index in the cast and
// throws as well.
std::string& MissionTable::Cell(Row& row, int column) {
    return row.*kColumns.at(static_cast<std::size_t>(column)).field;
}

const std::string& MissionTable::Cell(const Row& row, int column) {
    return row.*kColumns.at(static_cast<std::size_t>(column)).field;
}

void MissionTable::CheckDefaults(Row& row) {
    // A blank ID is only logged. It has no default, and the row is still stored.
    if (row.ID.empty()) Debug::LogFormat("ID Null CreticalError : {0}", row.ID);
    for (const Default& d : kDefaults) {
        std::string& cell = row.*d.field;
        // A scale of "0" counts as blank, so TargetMinScale becomes "0.5" and TargetMaxScale "1".
        // The comparison is on the text: "0.0" is kept as it stands.
        const bool zeroScale =
            (d.field == &R::TargetMinScale || d.field == &R::TargetMaxScale) && cell == "0";
        if (!cell.empty() && !zeroScale) continue;
        if (d.log) Debug::LogFormat("ID " + std::string(d.name) + " Null : {0}", row.ID);
        cell = std::string(d.value);
    }
}

bool MissionTable::Load(std::string_view csvText) {
    // Old rows and errors go first, so a second load never mixes with the first, even when the new
    // text turns out to be faulty.
    rowList.clear();
    m_LoadErrors.clear();

    pf::CsvText grid = pf::ParseCsv(csvText);
    Debug::Log("grid.Length : " + std::to_string(grid.rows.size()));
    // A parse error is recorded but does not end the load; the rows that the parser did deliver
    // are still read below.
    if (!grid.Ok()) m_LoadErrors.push_back({grid.errorLine, {}, grid.error});

    // Starts at 1 to pass over the header row. Its names are not compared with kColumns, so a CSV
    // with reordered columns of the same count would load into the wrong fields.
    for (std::size_t r = 1; r < grid.rows.size(); ++r) {
        const pf::CsvRow& line = grid.rows[r];
        // A blank line is no row at all.
        if (line.cells.size() == 1 && line.cells[0].empty()) continue;
        // Extra cells are ignored only while they are empty: a filled one means the
        // columns have shifted, and reading on would put values into the wrong fields.
        if (line.cells.size() < kColumnCount || !AllEmpty(line.cells, kColumnCount)) {
            m_LoadErrors.push_back({line.line,
                                    {},
                                    std::to_string(line.cells.size()) + " cells where " +
                                        std::to_string(kColumnCount) + " are expected"});
            continue;
        }
        Row row;
        // Kept from the parser rather than counted here, since skipped lines make the position in
        // rowList differ from the line in the text.
        row.SourceLine = line.line;
        for (int c = 0; c < kColumnCount; ++c)
            Cell(row, c) = line.cells[static_cast<std::size_t>(c)];
        // Runs after the cells are copied, as it needs the row's ID for its messages and must see
        // which cells came in blank.
        CheckDefaults(row);
        rowList.push_back(std::move(row));
    }
    // Set even when errors were found: it says that a load has run, while the return value says
    // whether it went without errors.
    isLoaded = true;

    for (const LoadError& e : m_LoadErrors)
        pf::EngineLog::Error("Mission table, line " + std::to_string(e.line) + ": " + e.message +
                             "; the row is left out");
    return m_LoadErrors.empty();
}

// Gives null outside the list, so a caller can probe an index without checking NumRows first.
const MissionTable::Row* MissionTable::GetAt(int i) const {
    if (i < 0 || i >= NumRows()) return nullptr;
    return &rowList[static_cast<std::size_t>(i)];
}

// Rounds up to whole pages of nine. The small subtraction keeps a full page from opening another:
// 9 rows give 0.999, so 1 page, while 10 give about 1.11, so 2. No rows still give 1 page.
int MissionTable::PageCount(int rows) {
    float q = static_cast<float>(rows) / 9.0f;
    if (q > 0.001f) q -= 0.001f;
    return static_cast<int>(q) + 1;
}

// Compares the text exactly, so "1" does not find "01" or "1.0". With duplicates the earliest row
// in the table wins.
const MissionTable::Row* MissionTable::FindFirst(std::string Row::*field, std::string_view text) const {
    for (const Row& row : rowList)
        if (row.*field == text) return &row;
    return nullptr;
}

// Returns copies in table order. Unlike the pointer from FindFirst they outlive a reload, but
// changing them does not change the table.
std::vector<MissionTable::Row> MissionTable::FindEvery(std::string Row::*field, std::string_view text) const {
    std::vector<Row> out;
    for (const Row& row : rowList)
        if (row.*field == text) out.push_back(row);
    return out;
}

// Defines Find_ and FindAll_ for one field. Name forms the method names and FieldName is the field
// compared; they are separate because Post, WallSide, WallCorner and WallTop search fields with
// other names.
#define MISSION_TABLE_FIND_PAIR(Name, FieldName)                                                             \
    const MissionTable::Row* MissionTable::Find_##Name(std::string_view text) const {                        \
        return FindFirst(&Row::FieldName, text);                                                             \
    }                                                                                                        \
    std::vector<MissionTable::Row> MissionTable::FindAll_##Name(std::string_view text) const {               \
        return FindEvery(&Row::FieldName, text);                                                             \
    }

MISSION_TABLE_FIND_PAIR(ID, ID)
MISSION_TABLE_FIND_PAIR(ModeGame, ModeGame)
MISSION_TABLE_FIND_PAIR(ModeTarget, ModeTarget)
MISSION_TABLE_FIND_PAIR(ModeBonus, ModeBonus)
MISSION_TABLE_FIND_PAIR(Post, TargetMinScale)
MISSION_TABLE_FIND_PAIR(WallSide, TargetMaxScale)
MISSION_TABLE_FIND_PAIR(WallCorner, BallMinX)
MISSION_TABLE_FIND_PAIR(WallTop, BallMaxX)
MISSION_TABLE_FIND_PAIR(ShootCount, ShootCount)
MISSION_TABLE_FIND_PAIR(GoalKeeper, GoalKeeper)
MISSION_TABLE_FIND_PAIR(InARow, InARow)
MISSION_TABLE_FIND_PAIR(GoalCount, GoalCount)
MISSION_TABLE_FIND_PAIR(Score, Score)
MISSION_TABLE_FIND_PAIR(PointExactly, PointExactly)
MISSION_TABLE_FIND_PAIR(MP, MP)
MISSION_TABLE_FIND_PAIR(XP, XP)

#undef MISSION_TABLE_FIND_PAIR
