// The mission table: one row per stage, read from the 52-column mission CSV
// text, every cell kept as text. The mission holder loads it once and turns a
// row into numbers; the stage map and the result screens ask for the row
// count and look rows up by ID.
#pragma once

#include "platform/core/TextAsset.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class MissionTable {
public:
    // Fields in the row's own order (the CSV column order differs; see the .cpp).
    struct Row {
        std::string ID, ModeIcnNum, ModeGame, ModeTarget, ModeTargetPersent, ModeTargetSpeed, ModeTargetMinX,
            ModeTargetMinY, ModeTargetMaxX, ModeTargetMaxY, ModeBonus, ModeBonusPersent,
            ModeBonusVisiblePersent, TargetMinScale, TargetMaxScale, BallMinX, BallMaxX, BallMinZ, BallMaxZ,
            ShootCount, GoalTargetPathCount, GoalTargetPathModeNum, GoalKeeper, InARow, GoalCount, Score,
            PointExactly, MP, XP, TimeAttack, StagePay, SkillPay, WallPersent, WallCount, WallRandomWidth,
            GoalKeeperVisible, PostNWallSide, ZazudovuShootPay;
        std::string Languge_Ko, Languge_En, Languge_Ja, Languge_Ch, Languge_Ch_Chs, Languge_Fr, Languge_Ge,
            Languge_Ru, Languge_Th, Languge_vi, Languge_Ital, Languge_Por, Languge_Spain, Languge_Indonesia;

        int SourceLine = 0; // line of the CSV text the row came from, for error reports
    };

    static constexpr int kColumnCount = 52;
    // Column names in CSV order, as the header row writes them.
    static const std::vector<std::string_view>& ColumnNames();
    // The field of a row that CSV column `column` (0..51) fills.
    static std::string& Cell(Row& row, int column);
    static const std::string& Cell(const Row& row, int column);

    // One problem found while loading: the CSV line, the column (empty for a
    // whole-row fault) and what was wrong.
    struct LoadError {
        int line = 0;
        std::string column;
        std::string message;
    };

    MissionTable() = default;

    void LoadNPersistentDataCSV(const pf::TextAsset& asset, bool /*ignored*/) { Load(asset); }
    void Load(const pf::TextAsset& asset) { Load(std::string_view(asset.text)); }
    // Replaces all rows. A row with the wrong number of cells is logged and
    // left out; the rows after it still load. Returns true when nothing was wrong.
    bool Load(std::string_view csvText);

    int NumRows() const { return static_cast<int>(rowList.size()); }
    const Row* GetAt(int i) const;
    bool IsLoaded() const { return isLoaded; }
    const std::vector<Row>& GetRowList() const { return rowList; }
    std::vector<Row>& GetRowList() { return rowList; }
    const std::vector<LoadError>& LoadErrors() const { return m_LoadErrors; }

    // Stage-map pages for n rows of nine stages (the hub's `maxPg`).
    static int PageCount(int rows);

    const Row* Find_ID(std::string_view text) const;
    std::vector<Row> FindAll_ID(std::string_view text) const;
    const Row* Find_ModeGame(std::string_view text) const;
    std::vector<Row> FindAll_ModeGame(std::string_view text) const;
    const Row* Find_ModeTarget(std::string_view text) const;
    std::vector<Row> FindAll_ModeTarget(std::string_view text) const;
    const Row* Find_ModeBonus(std::string_view text) const;
    std::vector<Row> FindAll_ModeBonus(std::string_view text) const;
    // These four compare the field the original table compared, whatever their names say.
    const Row* Find_Post(std::string_view text) const;          // TargetMinScale
    std::vector<Row> FindAll_Post(std::string_view text) const; // TargetMinScale
    const Row* Find_WallSide(std::string_view text) const;      // TargetMaxScale
    std::vector<Row> FindAll_WallSide(std::string_view text) const;
    const Row* Find_WallCorner(std::string_view text) const; // BallMinX
    std::vector<Row> FindAll_WallCorner(std::string_view text) const;
    const Row* Find_WallTop(std::string_view text) const; // BallMaxX
    std::vector<Row> FindAll_WallTop(std::string_view text) const;
    const Row* Find_ShootCount(std::string_view text) const;
    std::vector<Row> FindAll_ShootCount(std::string_view text) const;
    const Row* Find_GoalKeeper(std::string_view text) const;
    std::vector<Row> FindAll_GoalKeeper(std::string_view text) const;
    const Row* Find_InARow(std::string_view text) const;
    std::vector<Row> FindAll_InARow(std::string_view text) const;
    const Row* Find_GoalCount(std::string_view text) const;
    std::vector<Row> FindAll_GoalCount(std::string_view text) const;
    const Row* Find_Score(std::string_view text) const;
    std::vector<Row> FindAll_Score(std::string_view text) const;
    const Row* Find_PointExactly(std::string_view text) const;
    std::vector<Row> FindAll_PointExactly(std::string_view text) const;
    const Row* Find_MP(std::string_view text) const;
    std::vector<Row> FindAll_MP(std::string_view text) const;
    const Row* Find_XP(std::string_view text) const;
    std::vector<Row> FindAll_XP(std::string_view text) const;

    std::vector<Row> rowList;
    bool isLoaded = false;

private:
    const Row* FindFirst(std::string Row::*field, std::string_view text) const;
    std::vector<Row> FindEvery(std::string Row::*field, std::string_view text) const;
    static void CheckDefaults(Row& row);

    std::vector<LoadError> m_LoadErrors;
};
