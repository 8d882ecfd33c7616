// The team-member kinds; saved data stores them by name.
#pragma once

#include "foundation/EnumNames.h"

enum class E_MemberItemType : int {
    Brastow = 0,
    Calvandi,
    Dellmark,
    Estravo,
    Fennick,
    Gorlando,
    Halvesto,
    Ivarro,
    Max, // none
};

template <> struct EnumNames<E_MemberItemType> {
    static constexpr std::string_view list[] = {"Brastow",  "Calvandi", "Dellmark", "Estravo", "Fennick",
                                                "Gorlando", "Halvesto", "Ivarro",   "Max"};
};
