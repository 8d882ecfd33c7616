// Indexes of the 34-integer mission row and of the stage results (the same
// index names both arrays). `None` is no index.
#pragma once

#include <array>
#include <cstddef>

enum class eMisCSV : int {
    ID = 0,
    ModeIcnNum,
    ModeGame,
    ModeTarget,
    ModeTargetPesent,
    ModeTargetSpeed,
    ModeTargetMinX,
    ModeTargetMinY,
    ModeTargetMaxX,
    ModeTargetMaxY,
    ModeBonus,
    ModeBonusPesent,
    ModeBonusVisiblePesent,
    ShootCount,
    TimeAttackSec,
    GoalTargetPath,
    GoalTargetPathModeNum,
    PostNWallSide,
    Post,
    WallSide,
    WallCorner,
    WallTop,
    GoalKeeper,
    InARow,
    GoalCount,
    Score,
    PointExactly,
    MP,
    XP,
    WallPersent,
    WallCount,
    WallRandomWidth,
    GoalKeeperVisible,
    ZazudovuShootPay,
    None,
};

inline constexpr std::size_t kMissionRowSize = 34;

// 34 integers indexed by eMisCSV (or by plain index).
struct MissionRowValues {
    std::array<int, kMissionRowSize> values{};

    int& operator[](eMisCSV i) { return values[static_cast<std::size_t>(i)]; }
    int operator[](eMisCSV i) const { return values[static_cast<std::size_t>(i)]; }
    int& operator[](std::size_t i) { return values[i]; }
    int operator[](std::size_t i) const { return values[i]; }
    void Fill(int v) { values.fill(v); }
    bool operator==(const MissionRowValues&) const = default;
};
