// How the stage being played stands; the turn decision reads it.
#pragma once

#include "foundation/EnumNames.h"

enum class E_MissionStateType : int { ReadyStage = 0, Playing, Susseced, Fail, DirectFail, DelayFail, Max };

template <> struct EnumNames<E_MissionStateType> {
    static constexpr std::string_view list[] = {"ReadyStage", "Playing",   "Susseced", "Fail",
                                                "DirectFail", "DelayFail", "Max"};
};
