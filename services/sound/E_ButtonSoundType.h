// The click sound a button asks for.
#pragma once

#include <cstdint>

// Numbers the button sounds from 0 without a gap, so Max, 18, equals the count of values before
// it.
enum class E_ButtonSoundType : std::int32_t {
    None = 0,
    OKBTN = 1,
    Cancel = 2,
    Back = 3,
    Ignore = 4,
    Retry = 5,
    Next = 6,
    MenuOpen = 7,
    DefaultSkill = 8,
    BallSkill = 9,
    Click0 = 10,
    Click1 = 11,
    Click2 = 12,
    Click3 = 13,
    GK_LevelUp = 14,
    Combo = 15,
    ScoreCount = 16,
    MenuMove = 17,
    Max = 18,
};
