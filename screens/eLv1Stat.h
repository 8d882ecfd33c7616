// Status of a stage on the stage map; any value but `Lock` lets it be entered.
#pragma once

#include "foundation/EnumNames.h"

enum class eLv1Stat : int { Lock = 0, Open, Current, None };

template <> struct EnumNames<eLv1Stat> {
    static constexpr std::string_view list[] = {"Lock", "Open", "Current", "None"};
};
