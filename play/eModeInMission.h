// Kind of stage a mission row asks for.
#pragma once

#include "foundation/EnumNames.h"

enum class eModeInMission : int { empty = 0, arcade, timeattack, notmiss, bonus, multimode, none };

template <> struct EnumNames<eModeInMission> {
    static constexpr std::string_view list[] = {"empty", "arcade",    "timeattack", "notmiss",
                                                "bonus", "multimode", "none"};
};
