// Goal area a goal must reach to count: a side, a top corner, the top, off a
// post, or anywhere (`none`).
#pragma once

#include "foundation/EnumNames.h"

enum class E_PostNWallSideType : int { wallSide = 0, wallConer, wallTop, goalPost, none };

template <> struct EnumNames<E_PostNWallSideType> {
    static constexpr std::string_view list[] = {"wallSide", "wallConer", "wallTop", "goalPost", "none"};
};
