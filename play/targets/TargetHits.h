// The hit tests of the goal-face targets: which ring of the ring target, or
// whether the bonus icon, a ball centre at a given distance from the target's
// centre passes. Radii are on the goal plane at tile scale 1 and shrink with
// a larger tile scale; a distance equal to a radius falls outside it.
#pragma once

#include "play/eTarget.h"

namespace targets {

inline constexpr float kRingCentreRadius = 0.3552f; // Yellow
inline constexpr float kRingMiddleRadius = 0.7082f; // Red
inline constexpr float kRingOuterRadius = 1.133f;   // Blue
inline constexpr float kIconRadius = 0.486f;

// The tile scale must be usable (see SafeTileScale).
eTarget RingHitAt(float distance, float tile);
// Yellow for a hit, None otherwise.
eTarget IconHitAt(float distance, float tile);

} // namespace targets
