// The mission objective line: the mission row's own text in the interface
// language, or, when no language is in force, a sentence put together from
// the row's numbers and short translated pieces ("EN_" + count + pieces).
// Works on the plain row (34 integers in the mission row's column order) so it
// needs nothing of the mission holder.
#pragma once

#include "data/E_ContryType.h"

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

// Columns of the mission row read here.
namespace MissionLineColumn {
inline constexpr std::size_t ModeGame = 2;
inline constexpr std::size_t ModeTarget = 3;
inline constexpr std::size_t ModeBonus = 10;
inline constexpr std::size_t ShootCount = 13;
inline constexpr std::size_t TimeAttackSec = 14;
inline constexpr std::size_t GoalTargetPath = 15;
inline constexpr std::size_t PostNWallSide = 17;
inline constexpr std::size_t GoalKeeper = 22;
inline constexpr std::size_t InARow = 23;
inline constexpr std::size_t GoalCount = 24;
inline constexpr std::size_t Score = 25;
} // namespace MissionLineColumn

inline constexpr int kMissionModeMultimode = 5;

// Every key the sentence looks up.
inline constexpr std::array<std::string_view, 21> kMissionLineKeys = {
    "U_개의 공으로",
    "U_초동안",
    "U_실수없이",
    "U_파란색원에",
    "U_빨간색원에",
    "U_노란색원에",
    "U_X2 아이콘에",
    "U_X4 아이콘에",
    "U_X6 아이콘에",
    "U_볼 아이콘에",
    "U_Time 아이콘에",
    "U_골대 양옆 쪽으로",
    "U_골대 상단 양끝 쪽으로",
    "U_골대 상단 쪽으로",
    "U_골 포스트를 맞춰서",
    "U_개의 원을 통과해서",
    "U_골키퍼 레벨",
    "U_이상에서",
    "U_연속",
    "U_골을 넣으세요",
    "U_점을 달성하세요",
};

using MissionTextLookup = std::function<std::string(std::string_view key)>;

// Empties the builder and writes the sentence into it. Entries missing from a
// short row read as 0.
void BuildMissionObjectiveLineEN(std::span<const int> p_mission, const MissionTextLookup& p_text,
                                 std::string& p_builder);

// The mission-text column of a language (Korean 0, English 1, the others their
// value), or -1 outside English..Indonesia.
int MissionTextColumnOf(E_ContryType p_type);
