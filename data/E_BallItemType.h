// The nine collectable balls; saved data stores them by name.
#pragma once

#include "foundation/EnumNames.h"

enum class E_BallItemType : int {
    Santiago = 0,
    TelStar,
    Tango,
    Axteca,
    Unico,
    Questra,
    Tricolore,
    Fevernova,
    TeamGiste,
    Max, // none
};

template <> struct EnumNames<E_BallItemType> {
    static constexpr std::string_view list[] = {"Santiago", "TelStar",   "Tango",     "Axteca",    "Unico",
                                                "Questra",  "Tricolore", "Fevernova", "TeamGiste", "Max"};
};
