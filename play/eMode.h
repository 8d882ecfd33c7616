// The play mode held by the hub. Match play tells only `Bonus` (the bonus
// mini-game) from the rest; stages are played in `Mission`.
#pragma once

#include "foundation/EnumNames.h"

enum class eMode : int { Shoot = 0, Bonus, TimeAttack, Arcade, NotMiss, Mission, None };

template <> struct EnumNames<eMode> {
    static constexpr std::string_view list[] = {"Shoot",   "Bonus",   "TimeAttack", "Arcade",
                                                "NotMiss", "Mission", "None"};
};
