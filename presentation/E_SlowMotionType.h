// When a kick may be slowed down (slow motion, camera cut-away).
#pragma once

#include "foundation/EnumNames.h"

enum class E_SlowMotionType : int { None = 0, Sometimes, RandomTimes, Always, Max };

template <> struct EnumNames<E_SlowMotionType> {
    static constexpr std::string_view list[] = {"None", "Sometimes", "RandomTimes", "Always", "Max"};
};
