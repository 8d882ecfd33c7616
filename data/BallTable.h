// A nine-column CSV table of balls in the mission table's shape. Nothing in
// the running game loads it; the ball catalogue is BallDataManager.
#pragma once

#include "platform/core/TextAsset.h"

#include <string>
#include <string_view>
#include <vector>

class BallTable {
public:
    struct Row {
        std::string Name, Price, Xp, Energy, Coin, Ticket, Bonus, Score, GameMode;
        // "{" + the nine values joined by ", " + "}"
        std::string ToString() const;
    };

    // Skips the header row; a row of fewer than nine cells is logged and left out.
    void Load(const pf::TextAsset& asset);

    int NumRows() const { return static_cast<int>(rowList.size()); }
    const Row* GetAt(int i) const;
    bool IsLoaded() const { return isLoaded; }
    const std::vector<Row>& GetRowList() const { return rowList; }

    const Row* Find_Name(std::string_view t) const;
    std::vector<Row> FindAll_Name(std::string_view t) const;
    const Row* Find_Price(std::string_view t) const;
    std::vector<Row> FindAll_Price(std::string_view t) const;
    const Row* Find_Xp(std::string_view t) const;
    std::vector<Row> FindAll_Xp(std::string_view t) const;
    const Row* Find_Energy(std::string_view t) const;
    std::vector<Row> FindAll_Energy(std::string_view t) const;
    const Row* Find_Coin(std::string_view t) const;
    std::vector<Row> FindAll_Coin(std::string_view t) const;
    const Row* Find_Ticket(std::string_view t) const;
    std::vector<Row> FindAll_Ticket(std::string_view t) const;
    const Row* Find_Bonus(std::string_view t) const;
    std::vector<Row> FindAll_Bonus(std::string_view t) const;
    const Row* Find_Score(std::string_view t) const;
    std::vector<Row> FindAll_Score(std::string_view t) const;
    const Row* Find_GameMode(std::string_view t) const;
    std::vector<Row> FindAll_GameMode(std::string_view t) const;

    std::vector<Row> rowList;
    bool isLoaded = false;

private:
    const Row* FindFirst(std::string Row::*field, std::string_view t) const;
    std::vector<Row> FindEvery(std::string Row::*field, std::string_view t) const;
};
