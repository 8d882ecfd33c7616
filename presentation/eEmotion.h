// The 32 faces of an 8 x 4 face sheet, in sheet order.
#pragma once

// Values run from 0 to 31 without gaps, so position is meaning: eAnger is 16 and em_normal is 24.
// Inserting or moving a name shifts the ones after it.
enum class eEmotion : int {
    face_01 = 0,
    face_02,
    face_03,
    none27,
    none28,
    none29,
    none30,
    none31,
    none16,
    none17,
    none18,
    none19,
    none20,
    none21,
    none22,
    none23,
    eAnger,
    eAppreciation,
    eEyeDizzyMouseOpen,
    eEyeDewy,
    eEyeClose,
    eSigh,
    none14,
    none15,
    em_normal,
    em_stiffen,
    em_satisfaction,
    eEyeCloseMouseOopen,
    eEyeBoring,
    eEyeX,
    eBigTears,
    eEyeDizzy,
};

// Kept by hand: one more than the last value, eEyeDizzy = 31.
inline constexpr int kEmotionCount = 32;
