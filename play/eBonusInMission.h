// Bonus icon a goal must hit to count; `empty` sets no rule.
#pragma once

#include "foundation/EnumNames.h"

enum class eBonusInMission : int { empty = 0, x2, x4, x6, ball, time, none };

template <> struct EnumNames<eBonusInMission> {
    static constexpr std::string_view list[] = {"empty", "x2", "x4", "x6", "ball", "time", "none"};
};
