// Strict conversion of a mission-table row into the numbers play uses: every
// number cell must be a decimal number and every name cell a member's exact
// name. The mission holder checks every row this way once, when it loads the
// table, so a broken cell is reported by row and column instead of reaching play.
#pragma once

#include "data/MissionTable.h"
#include "play/eMisCSV.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

inline constexpr std::size_t kMissionLanguageCount = 14;

struct MissionRowParsed {
    MissionRowValues row; // entries 18-21 are always 0
    int stagePay = 0;
    int skillPay = 0;
    std::array<float, 2> targetScale{};  // min, max ring-target scale
    std::array<float, 4> ballPosition{}; // min x, max x, min distance, max distance
    std::array<std::string, kMissionLanguageCount>
        lang; // Ko, En, Ja, Ch, Ch_Chs, Fr, Ge, Ru, Th, vi, Ital, Por, Spain, Indonesia
};

struct MissionRowError {
    std::string column; // the CSV column name
    std::string message;
};

// Fills `out` and returns nothing, or returns the first bad cell (then `out`
// is partly filled and must not be used).
std::optional<MissionRowError> ParseMissionRow(const MissionTable::Row& row, MissionRowParsed& out);

// Blanks around the number are allowed, as is a leading sign; nothing else.
std::optional<int> ParseMissionInt(std::string_view text);
// A finite decimal fraction ("16.5", "-15", "0.5").
std::optional<float> ParseMissionReal(std::string_view text);
// The value of the member whose name equals the text exactly.
std::optional<int> ParseMissionName(std::span<const std::string_view> names, std::string_view text);

// The row that the table's defaults make (arcade, ten shots, a score of 120):
// what play falls back to when a stage's row is missing.
const MissionTable::Row& DefaultMissionTableRow();
