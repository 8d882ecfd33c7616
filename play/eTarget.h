// Result of a ring-target or bonus-icon hit test: the ring passed (`Yellow`
// is the centre, and "hit" for a bonus icon) or `None`.
#pragma once

#include "foundation/EnumNames.h"

enum class eTarget : int { Yellow = 0, Red, Blue, None };

template <> struct EnumNames<eTarget> {
    static constexpr std::string_view list[] = {"Yellow", "Red", "Blue", "None"};
};
