// The kits a wall can be dressed in by country (resource "Uniform/UniformFootball_" + name).
#pragma once

#include "foundation/EnumNames.h"

enum class Country : int { Korea = 0, BosniaAndHerzegovina, Cameroon, Argentina, blue };

template <> struct EnumNames<Country> {
    static constexpr std::string_view list[] = {"Korea", "BosniaAndHerzegovina", "Cameroon", "Argentina",
                                                "blue"};
};
