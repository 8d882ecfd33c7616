// The bonus icon's choices for a turn: whether it shows, its kind, and the
// tile scale, speed and drift ends of a fresh start. Plain functions over the
// mission row and the engine's random source, in the order the draws are made.
#pragma once

#include "platform/math/Random.h"
#include "platform/math/Vector2.h"
#include "play/eBonusMode.h"
#include "play/eMisCSV.h"

#include <optional>

namespace targets {

// The kind of a shown icon this turn, or nothing when it does not show. Draws
// r (0..99; a multi-mode row never shows the icon, another shows it when its
// ModeBonusPesent > r), then the kind b (0..3) and v (0..99): when the row's
// ModeBonusVisiblePesent > v the stage's demanded kind replaces b. In a
// time-attack row a Ball becomes Time.
std::optional<eBonusMode> RollIcon(const MissionRowValues& row, pf::Random& random);

// The icon kind that stands for a row's ModeBonus: 1..5 give x2..Time, any
// other value `none`.
eBonusMode IconKindForDemand(int modeBonus);

struct IconStart {
    float tile = 1.f;
    float incDelt = 0.f;
    pf::Vector2 resultMax;
    // Fractions of the goal face, not offsets.
    float minNormalX = 0.2f, minNormalY = 0.5f, maxNormalX = 0.8f, maxNormalY = 0.5f;
};

// Tile scale 1..2, speed 0.0001..0.0005, then a coin for the direction and the
// four fractions (x of the first end, its y, x of the second, its y).
IconStart PlanIconStart(pf::Random& random);

// The offset at fractions (nx, ny) of the goal face.
pf::Vector2 IconEnd(const pf::Vector2& resultMin, const pf::Vector2& resultMax, float nx, float ny);

} // namespace targets
