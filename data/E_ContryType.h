// The interface languages; the option record stores the choice by name. `Max`
// means no language chosen yet.
#pragma once

#include "foundation/EnumNames.h"

enum class E_ContryType : int {
    English = 0,
    Korea,
    Japan,
    Chinese,
    Chinese_chs,
    French,
    German,
    Russian,
    Thai,
    Vietnamese,
    Italian,
    Portugal,
    Spanish,
    Indonesia,
    Max,
};

template <> struct EnumNames<E_ContryType> {
    static constexpr std::string_view list[] = {"English", "Korea",    "Japan",   "Chinese",   "Chinese_chs",
                                                "French",  "German",   "Russian", "Thai",      "Vietnamese",
                                                "Italian", "Portugal", "Spanish", "Indonesia", "Max"};
};
