// A wall man's animations: the animator state and trigger names.
#pragma once

#include "foundation/EnumNames.h"

// A wall man's state names are kept twice, here and in the text list below, in the same order with
// Max last. An animation added to one belongs at the same place in the other.
enum class E_WallDefanceAniType : int {
    Standing = 0,
    Jump01,
    Jump02,
    Defance01,
    Defance02,
    Defance03,
    Defance04,
    Defance05,
    Defance06,
    Max
};

template <> struct EnumNames<E_WallDefanceAniType> {
    static constexpr std::string_view list[] = {"Standing",  "Jump01",    "Jump02",    "Defance01",
                                                "Defance02", "Defance03", "Defance04", "Defance05",
                                                "Defance06", "Max"};
};
