// Ring colour a goal must pass to count: `empty` any goal, `none` any ring.
#pragma once

#include "foundation/EnumNames.h"

enum class eColorInMission : int { empty = 0, blue, red, yellow, none };

template <> struct EnumNames<eColorInMission> {
    static constexpr std::string_view list[] = {"empty", "blue", "red", "yellow", "none"};
};
