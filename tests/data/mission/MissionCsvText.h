// Mission CSV text for tests: every row starts as a valid, filled row and a
// test changes cells by column name.
#pragma once

#include "data/MissionTable.h"
#include "platform/log/EngineLog.h"

#include <map>
#include <string>
#include <vector>

namespace mission_test {

using Cells = std::map<std::string, std::string>;

// The changes are applied last, so they win over the fixed cells and the generated ones. A key
// that is no column name is stored as well, but RowText never looks it up, so a misspelt key
// leaves the row as it was.
inline Cells ValidRow(int id, Cells changes = {}) {
    Cells c{{"ID", std::to_string(id)},
            {"ModeIcnNum", "0"},
            {"ModeGame", "arcade"},
            {"ModeTarget", "empty"},
            {"ModeTargetPersent", "20"},
            {"ModeTargetSpeed", "5"},
            {"ModeTargetMinX", "1"},
            {"ModeTargetMinY", "2"},
            {"ModeTargetMaxX", "9"},
            {"ModeTargetMaxY", "8"},
            {"ModeBonus", "empty"},
            {"ModeBonusPersent", "10"},
            {"ModeBonusVisiblePersent", "0"},
            {"ShootCount", "10"},
            {"TimeAttack", "0"},
            {"GoalTargetPathCount", "0"},
            {"GoalTargetPathModeNum", "0"},
            {"PostNWallSide", "none"},
            {"TargetMinScale", "0.5"},
            {"TargetMaxScale", "1"},
            {"BallMinX", "-3"},
            {"BallMaxX", "3"},
            {"BallMinZ", "18"},
            {"BallMaxZ", "20.5"},
            {"GoalKeeper", "0"},
            {"InARow", "0"},
            {"GoalCount", "3"},
            {"Score", "0"},
            {"PointExactly", "0"},
            {"MP", "50"},
            {"XP", "10"},
            {"WallPersent", "0"},
            {"WallCount", "0"},
            {"WallRandomWidth", "0"},
            {"GoalKeeperVisible", "0"},
            {"StagePay", "0"},
            {"SkillPay", "0"},
            {"ZazudovuShootPay", "100"}};
    // The columns from 38 on hold the stage texts. Each cell carries its own column name, so a
    // mix-up shows, and a comma, so that reading it back depends on the quoting.
    for (int k = 38; k < MissionTable::kColumnCount; ++k) {
        const std::string name(MissionTable::ColumnNames()[static_cast<std::size_t>(k)]);
        c[name] = name + " of stage " + std::to_string(id) + ", with a comma";
    }
    for (auto& [k, v] : changes)
        c[k] = v;
    return c;
}

// Wraps the cell in quotes and doubles each quote inside it: a"b becomes "a""b". Commas and line
// breaks then need no escape of their own.
inline std::string Quote(const std::string& cell) {
    std::string out = "\"";
    for (char ch : cell) {
        if (ch == '"') out += '"';
        out += ch;
    }
    return out + "\"";
}

// Walks the columns in table order, because the map sorts its keys by name. A column the map lacks
// is written as an empty quoted cell, which keeps the row at full width.
inline std::string RowText(const Cells& row) {
    std::string line;
    for (int k = 0; k < MissionTable::kColumnCount; ++k) {
        if (k) line += ',';
        const auto it = row.find(std::string(MissionTable::ColumnNames()[static_cast<std::size_t>(k)]));
        line += Quote(it == row.end() ? std::string() : it->second);
    }
    return line + "\n";
}

// The names come from the table itself, so the heading follows its column order.
inline std::string Header() {
    std::string line;
    for (int k = 0; k < MissionTable::kColumnCount; ++k)
        line += (k ? "," : "") + std::string(MissionTable::ColumnNames()[static_cast<std::size_t>(k)]);
    return line + "\n";
}

inline std::string Csv(const std::vector<Cells>& rows) {
    std::string text = Header();
    for (const Cells& r : rows)
        text += RowText(r);
    return text;
}

// Collects engine-log lines for the life of the object.
class LogCapture {
public:
    // The sink captures this object's address, which is why copying is deleted. SetSink hands back
    // the sink it replaces and the destructor restores it, so nested captures have to end in
    // reverse order.
    LogCapture() {
        m_Previous =
            pf::EngineLog::SetSink([this](pf::LogLevel, std::string_view t) { lines.emplace_back(t); });
    }
    ~LogCapture() { pf::EngineLog::SetSink(m_Previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Has(std::string_view part) const {
        for (const std::string& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    // Owned copies, since the sink is handed only a view of each text.
    std::vector<std::string> lines;

private:
    pf::EngineLog::Sink m_Previous;
};

} // namespace mission_test
