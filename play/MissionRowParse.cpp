/*
 * Turns the text cells of a mission row into numbers, stopping at the first cell that fails.
 * ParseMissionRow walks small tables that pair a cell with its column name and its destination,
 * and hands each text to the whole-number, decimal or name parser. Those parsers report failure as
 * an empty optional, which ParseMissionRow turns into an error carrying the column and the quoted
 * text. DefaultMissionTableRow works the other way round, making a text row out of the table's own
 * defaults.
 */
#include "play/MissionRowParse.h"

#include "play/E_PostNWallSideType.h"
#include "play/eBonusInMission.h"
#include "play/eColorInMission.h"
#include "play/eModeInMission.h"

#include <charconv>
#include <cmath>

namespace {

// Works on the view alone, without copying. Text made only of blanks ends up empty, which the
// number parsers then reject; line breaks are not stripped.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Keeps error messages short: 40 characters are shown whole, while 45 are cut to the first 40
// followed by dots.
std::string Quoted(std::string_view text) {
    constexpr std::size_t kMax = 40;
    std::string shown = "\"";
    shown.append(text.substr(0, kMax));
    if (text.size() > kMax) shown.append("...");
    shown.push_back('"');
    return shown;
}

} // namespace

std::optional<int> ParseMissionInt(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars takes a minus sign but no plus, so the plus is removed by hand. Without this
        // check "+-5" would then be read as -5.
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it can't use, so "12a" yields 12 with ptr short of
    // the end. Comparing ptr with end rejects it, and ec catches values too large for an int.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<float> ParseMissionReal(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    float value = 0.0f;
    const char* end = text.data() + text.size();
    // The fixed format leaves out exponents: "1e3" stops at the e and fails the end check.
    // from_chars also understands "inf" and "nan", which is why the result must be tested for
    // being finite.
    auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Returns the position in the list, so it equals the member's value only where the names are
// listed in value order from zero. The text is compared as it stands, without trimming.
std::optional<int> ParseMissionName(std::span<const std::string_view> names, std::string_view text) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == text) return static_cast<int>(i);
    return std::nullopt;
}

std::optional<MissionRowError> ParseMissionRow(const MissionTable::Row& row, MissionRowParsed& out) {
    using R = MissionTable::Row;
    struct IntCell {
        eMisCSV index;
        const char* column;
        std::string R::*field;
    };
    // Adding a whole-number column means adding a line here. The string is the column name shown
    // in errors, and its spelling may differ from the eMisCSV member beside it.
    static constexpr IntCell kInts[] = {
        {eMisCSV::ID, "ID", &R::ID},
        {eMisCSV::ModeIcnNum, "ModeIcnNum", &R::ModeIcnNum},
        {eMisCSV::ModeTargetPesent, "ModeTargetPersent", &R::ModeTargetPersent},
        {eMisCSV::ModeTargetSpeed, "ModeTargetSpeed", &R::ModeTargetSpeed},
        {eMisCSV::ModeTargetMinX, "ModeTargetMinX", &R::ModeTargetMinX},
        {eMisCSV::ModeTargetMinY, "ModeTargetMinY", &R::ModeTargetMinY},
        {eMisCSV::ModeTargetMaxX, "ModeTargetMaxX", &R::ModeTargetMaxX},
        {eMisCSV::ModeTargetMaxY, "ModeTargetMaxY", &R::ModeTargetMaxY},
        {eMisCSV::ModeBonusPesent, "ModeBonusPersent", &R::ModeBonusPersent},
        {eMisCSV::ModeBonusVisiblePesent, "ModeBonusVisiblePersent", &R::ModeBonusVisiblePersent},
        {eMisCSV::ShootCount, "ShootCount", &R::ShootCount},
        {eMisCSV::TimeAttackSec, "TimeAttack", &R::TimeAttack},
        {eMisCSV::GoalTargetPath, "GoalTargetPathCount", &R::GoalTargetPathCount},
        {eMisCSV::GoalTargetPathModeNum, "GoalTargetPathModeNum", &R::GoalTargetPathModeNum},
        {eMisCSV::GoalKeeper, "GoalKeeper", &R::GoalKeeper},
        {eMisCSV::InARow, "InARow", &R::InARow},
        {eMisCSV::GoalCount, "GoalCount", &R::GoalCount},
        {eMisCSV::Score, "Score", &R::Score},
        {eMisCSV::PointExactly, "PointExactly", &R::PointExactly},
        {eMisCSV::MP, "MP", &R::MP},
        {eMisCSV::XP, "XP", &R::XP},
        {eMisCSV::WallPersent, "WallPersent", &R::WallPersent},
        {eMisCSV::WallCount, "WallCount", &R::WallCount},
        {eMisCSV::WallRandomWidth, "WallRandomWidth", &R::WallRandomWidth},
        {eMisCSV::GoalKeeperVisible, "GoalKeeperVisible", &R::GoalKeeperVisible},
        {eMisCSV::ZazudovuShootPay, "ZazudovuShootPay", &R::ZazudovuShootPay},
    };
    auto notNumber = [](const char* column, const std::string& text, const char* kind) {
        return MissionRowError{column, Quoted(text) + " is not " + kind};
    };

    // Clears values left from an earlier use of `out`; entries that no table below writes stay 0.
    out.row.Fill(0);
    // The error reported is the first in checking order, not in column order: whole numbers, then
    // names, the two pay cells and the decimals.
    for (const IntCell& c : kInts) {
        const std::optional<int> v = ParseMissionInt(row.*c.field);
        if (!v) return notNumber(c.column, row.*c.field, "a whole number");
        out.row[c.index] = *v;
    }

    struct NameCell {
        eMisCSV index;
        const char* column;
        std::string R::*field;
        std::span<const std::string_view> names;
    };
    const NameCell names[] = {
        {eMisCSV::ModeGame, "ModeGame", &R::ModeGame, EnumNameList<eModeInMission>()},
        {eMisCSV::ModeTarget, "ModeTarget", &R::ModeTarget, EnumNameList<eColorInMission>()},
        {eMisCSV::ModeBonus, "ModeBonus", &R::ModeBonus, EnumNameList<eBonusInMission>()},
        {eMisCSV::PostNWallSide, "PostNWallSide", &R::PostNWallSide, EnumNameList<E_PostNWallSideType>()},
    };
    for (const NameCell& c : names) {
        const std::optional<int> v = ParseMissionName(c.names, row.*c.field);
        if (!v) return MissionRowError{c.column, Quoted(row.*c.field) + " is not a known name"};
        out.row[c.index] = *v;
    }

    const std::optional<int> stagePay = ParseMissionInt(row.StagePay);
    if (!stagePay) return notNumber("StagePay", row.StagePay, "a whole number");
    const std::optional<int> skillPay = ParseMissionInt(row.SkillPay);
    if (!skillPay) return notNumber("SkillPay", row.SkillPay, "a whole number");
    out.stagePay = *stagePay;
    out.skillPay = *skillPay;

    struct RealCell {
        float* target;
        const char* column;
        std::string R::*field;
    };
    // The targets are addresses inside this call's `out`, so this table is built anew on each
    // call, unlike kInts.
    const RealCell reals[] = {
        {&out.targetScale[0], "TargetMinScale", &R::TargetMinScale},
        {&out.targetScale[1], "TargetMaxScale", &R::TargetMaxScale},
        {&out.ballPosition[0], "BallMinX", &R::BallMinX},
        {&out.ballPosition[1], "BallMaxX", &R::BallMaxX},
        {&out.ballPosition[2], "BallMinZ", &R::BallMinZ},
        {&out.ballPosition[3], "BallMaxZ", &R::BallMaxZ},
    };
    for (const RealCell& c : reals) {
        const std::optional<float> v = ParseMissionReal(row.*c.field);
        if (!v) return notNumber(c.column, row.*c.field, "a decimal number");
        *c.target = *v;
    }

    // The order must match the language order given for MissionRowParsed::lang, since a text is
    // found by position alone. The texts are copied without a check.
    out.lang = {row.Languge_Ko,     row.Languge_En,       row.Languge_Ja,   row.Languge_Ch,
                row.Languge_Ch_Chs, row.Languge_Fr,       row.Languge_Ge,   row.Languge_Ru,
                row.Languge_Th,     row.Languge_vi,       row.Languge_Ital, row.Languge_Por,
                row.Languge_Spain,  row.Languge_Indonesia};
    return std::nullopt;
}

const MissionTable::Row& DefaultMissionTableRow() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const MissionTable::Row row = [] {
        MissionTable::Row r;
        MissionTable t;
        // The table's own default check fills every cell that has a default.
        const std::string commas(MissionTable::kColumnCount - 1, ',');
        // One comma fewer than there are columns gives exactly one empty cell per column: three
        // columns need ",,".
        const std::string csv = commas + "\n" + commas + "\n";
        t.Load(csv);
        // Copied, because the table and its rows are gone when the lambda ends.
        r = t.rowList.front();
        // Cells the table leaves empty: no ticket, a still ring in a zero box, no wall gaps.
        for (std::string* cell : {&r.ModeIcnNum, &r.ModeTargetSpeed, &r.ModeTargetMinX, &r.ModeTargetMinY,
                                  &r.ModeTargetMaxX, &r.ModeTargetMaxY, &r.WallRandomWidth})
            cell->assign(1, '0');
        return r;
    }();
    return row;
}
