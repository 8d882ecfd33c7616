// Sizes of a camera shake.
#pragma once

#include "foundation/EnumNames.h"

enum class E_CameraShakeType : int { Small = 0, Middle, Big, Max };

template <> struct EnumNames<E_CameraShakeType> {
    static constexpr std::string_view list[] = {"Small", "Middle", "Big", "Max"};
};
