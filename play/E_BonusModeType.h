// Which game the bonus board runs: the timed game that is played, a
// three-ball variant that nothing starts, or none yet.
#pragma once

#include "foundation/EnumNames.h"

enum class E_BonusModeType : int { MachingTime = 0, MachingOneBy, Max };

template <> struct EnumNames<E_BonusModeType> {
    static constexpr std::string_view list[] = {"MachingTime", "MachingOneBy", "Max"};
};
