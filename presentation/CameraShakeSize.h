// How hard a camera shake is: the strength of each size, and the size a goal's
// details would give (no caller in play; kept with the shake for its tuning).
#pragma once

#include "play/Area.h"
#include "play/eBonusMode.h"
#include "play/eTarget.h"
#include "presentation/E_CameraShakeType.h"

struct ShakeStrengths {
    float low = 0.2f;
    float mid = 0.3f;
    float high = 0.4f;
};

// The strength of a size; false for `Max` (and anything beyond it), which shakes nothing.
bool ShakeStrengthFor(E_CameraShakeType type, const ShakeStrengths& strengths, float& out);

// Area `Top` middle, `Left` and `Right` small, corners big, others none (`Max`);
// a ring hit overrides it (centre big, middle ring middle, outer small), and a
// bonus icon hit overrides that (x2, x4, x6 small, middle, big; ball and time small).
E_CameraShakeType ShakeSizeForGoal(Area area, eTarget ring, eTarget bonus, eBonusMode bonusKind);
