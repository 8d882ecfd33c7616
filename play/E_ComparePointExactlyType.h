// Result of the exact-score test: still short, exactly on it, or past it.
#pragma once

#include "foundation/EnumNames.h"

enum class E_ComparePointExactlyType : int { ExactlyContinue = 0, Exactly, ExactlyOver, Max };

template <> struct EnumNames<E_ComparePointExactlyType> {
    static constexpr std::string_view list[] = {"ExactlyContinue", "Exactly", "ExactlyOver", "Max"};
};
