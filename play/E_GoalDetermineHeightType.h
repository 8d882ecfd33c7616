// Height band of the keeper's reaction, read from the aim marker.
#pragma once

#include "foundation/EnumNames.h"

enum class E_GoalDetermineHeightType : int { Low = 0, Middle, High, Max };

template <> struct EnumNames<E_GoalDetermineHeightType> {
    static constexpr std::string_view list[] = {"Low", "Middle", "High", "Max"};
};
