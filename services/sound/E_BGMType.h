// Which music plays; Max means none is current.
#pragma once

#include <cstdint>

enum class E_BGMType : std::int32_t {
    MainMenuBGM = 0,
    InGameBGM = 1,
    InGameBonusBGM = 2,
    InGameScreamBGM = 3,
    InGameResultBGM = 4,
    Max = 5,
};
