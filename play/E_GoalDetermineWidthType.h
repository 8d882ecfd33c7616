// Width band of the keeper's reaction, read from the aim marker: the centre,
// then four bands on each side of it (seen from the kicker).
#pragma once

#include "foundation/EnumNames.h"

enum class E_GoalDetermineWidthType : int {
    Center = 0,
    Left_Dist0,
    Left_Dist1,
    Left_Dist2,
    Left_Dist3,
    Right_Dist0,
    Right_Dist1,
    Right_Dist2,
    Right_Dist3,
    Max
};

template <> struct EnumNames<E_GoalDetermineWidthType> {
    static constexpr std::string_view list[] = {"Center",      "Left_Dist0",  "Left_Dist1",  "Left_Dist2",
                                                "Left_Dist3",  "Right_Dist0", "Right_Dist1", "Right_Dist2",
                                                "Right_Dist3", "Max"};
};
