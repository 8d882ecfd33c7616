// Kinds of free-gold offer.
#pragma once

#include "foundation/EnumNames.h"

enum class E_FreeGoldItemType : int {
    GoogleADMob = 0,
    ADColony,
    Vungle,
    DownLoad_Type01,
    DownLoad_Type02,
    Max,
};

// Names match enumerators by position, Max included: value 2 is "Vungle". A new enumerator needs
// its name at the same place.
template <> struct EnumNames<E_FreeGoldItemType> {
    static constexpr std::string_view list[] = {"GoogleADMob",     "ADColony",        "Vungle",
                                                "DownLoad_Type01", "DownLoad_Type02", "Max"};
};
