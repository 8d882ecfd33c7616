// Goal area of a shot: `Normal` is a goal in none of the lit areas, `None`
// no area (a miss) or no post touched.
#pragma once

#include "foundation/EnumNames.h"

enum class Area : int { Top = 0, Left, Right, Normal, CornerLeft, CornerRight, None };

template <> struct EnumNames<Area> {
    static constexpr std::string_view list[] = {"Top",        "Left",        "Right", "Normal",
                                                "CornerLeft", "CornerRight", "None"};
};
