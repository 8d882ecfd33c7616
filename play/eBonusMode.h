// Kind of a bonus icon; the goal judge hands it to the hub with every goal.
#pragma once

#include "foundation/EnumNames.h"

enum class eBonusMode : int { x2 = 0, x4, x6, Ball, Time, none };

template <> struct EnumNames<eBonusMode> {
    static constexpr std::string_view list[] = {"x2", "x4", "x6", "Ball", "Time", "none"};
};
